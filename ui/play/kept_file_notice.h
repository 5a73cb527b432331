#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

// A quiet note in the middle of the play screen's menu bar that a file could not be used and
// was kept aside under another name: which deck or file, what was used instead, and where the
// old file is. Each note is said once and stays until the player dismisses it.
class KeptFileNotice : public QWidget {
  Q_OBJECT

 public:
  // Places itself on `play_screen` and follows its size.
  explicit KeptFileNotice(QWidget* play_screen);

  // `deck_name` as the player reads it; `kept_file` the name the old file now has. The note
  // told, for the console.
  QString tell(const QString& deck_name, const QString& kept_file, bool composition_kept);
  // Any other file of ours, by its name.
  QString tell_file(const QString& file_name, const QString& kept_file);
  // A file of the history that could not be read was set aside as `kept_file` (empty when it
  // could only be removed).
  QString tell_history_kept(const QString& kept_file);
  QString text() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void dismiss();
  QString add_note(const QString& note);
  void style_once();
  void place();

  QStringList notes_;
  QLabel* text_;
  QPushButton* dismiss_;
};
