#pragma once

#include <QDir>
#include <QImage>
#include <QString>
#include <functional>
#include <set>
#include <vector>

#include "assets/roster_painter.h"

// Draws every image the application names into one folder: the card images and side icons of
// both editions, the roster icons, the icons inside the perk texts and the window icon, with a
// manifest that names them all.
class ArtGenerator {
 public:
  // Needs the GUI application, since it loads the emoji font.
  // Without the emoji font the roster badges are drawn as initials only when `initials_allowed`.
  ArtGenerator(const QDir& folder, bool initials_allowed);

  // False when the folder cannot be written, a perk text names an image nobody drew, or the
  // emoji font is missing and initials were not allowed.
  bool run();
  int planned() const { return static_cast<int>(jobs_.size()); }

 private:
  struct Job {
    QString file;
    std::function<QImage()> draw;
  };

  bool prepare_folder();
  void plan_effects();
  bool plan_roster();
  bool plan_perk_text_images();
  void plan(const QString& file, std::function<QImage()> draw);
  bool draw_all() const;
  bool draw_and_save(const Job& job) const;
  bool write_manifest() const;

  QDir folder_;
  bool initials_allowed_;
  RosterPainter roster_;
  std::vector<Job> jobs_;
  std::set<QString> files_;
};
