#pragma once

#include <QStringList>
#include <QWidget>

class QLabel;
class QPushButton;

// A quiet note in the middle of the play screen's menu bar that a deck file could not be used
// and was kept aside under another name: which deck, what was dealt instead, and where the old
// file is. Each note is said once and stays until the player dismisses it.
class KeptFileNotice : public QWidget {
  Q_OBJECT

 public:
  // Places itself on `play_screen` and follows its size.
  explicit KeptFileNotice(QWidget* play_screen);

  // `deck_name` as the player reads it; `kept_file` the name the old file now has.
  void tell(const QString& deck_name, const QString& kept_file, bool composition_kept);
  // A file of the history that could not be read was set aside as `kept_file` (empty when it
  // could only be removed).
  void tell_history_kept(const QString& kept_file);
  QString text() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void show_notes();
  void dismiss();
  void style_once();
  void place();

  QStringList notes_;
  QLabel* text_;
  QPushButton* dismiss_;
};
