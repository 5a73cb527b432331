/*
 * Keeps four on/off preferences in the checked state of its buttons, with no second copy of the
 * values. The setters load them, the getters read them back, and prefs_done tells the owner that
 * the player has finished. A click updates a button's wording through its toggled signal, while a
 * change made by code goes through set_state(), which blocks that signal and updates the wording
 * itself.
 */
#include "ui/dialogs/prefs_window.h"

#include <QCoreApplication>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "platform/random.h"
#include "ui/common/dialog_keys.h"
#include "ui/common/dialog_layout.h"
#include "ui/console_log.h"
#include "ui/screen_scale.h"

namespace {

// The caption carries the state in words, so it reads the same with or without colour.
constexpr char CAPTION[] = "caption";

// The state is in the caption for the eye; a screen reader says the state of the switch
// itself, so its name is the caption alone and the state is said once.
void show_state(QPushButton* toggle) {
  // The bare caption comes from the property, not from text(), which already ends in a state:
  // appending to that would give "Swap Piles: On: Off".
  const QString caption = toggle->property(CAPTION).toString();
  toggle->setAccessibleName(caption);
  toggle->setText(caption + (toggle->isChecked()
                                 //: Follows a preference's caption on its toggle: "Swap Piles: On"
                                 ? QCoreApplication::translate("PrefsWindow", ": On")
                                 : QCoreApplication::translate("PrefsWindow", ": Off")));
}

// Setting a state raises no change event: nothing is applied until Done.
void set_state(QPushButton* toggle, bool checked) {
  // The blocker also silences the connection made in add_toggle(), so show_state() has to be
  // called by hand below or the caption would keep the old state.
  const QSignalBlocker quiet(toggle);
  toggle->setChecked(checked);
  show_state(toggle);
}

void flip_and_log(QPushButton* toggle, const QString& line) {
  set_state(toggle, !toggle->isChecked());
  // Read after the flip, so the log gives the new state.
  ConsoleLog::write_line(line + ConsoleLog::word(toggle->isChecked()));
}

}  // namespace

PrefsWindow::PrefsWindow(QWidget* parent) : Screen(parent) {
  setObjectName(QStringLiteral("PrefsWindow"));
  // Called here and not left to the base constructor, where a virtual call would not yet reach
  // this class's build().
  build_unless_deferred();
}

void PrefsWindow::build() {
  QVBoxLayout* column = dialog_layout::make_screen(this, "PrefsWindow");
  setAccessibleName(tr("Preferences"));
  column->addWidget(dialog_layout::make_title(tr("Preferences"), this));
  column->addStretch();
  QGridLayout* grid = dialog_layout::make_cell_grid();
  // The strings are only marked for translation here; add_toggle() looks them up with tr(). The
  // index sets each toggle's cell in the grid, so each needs its own.
  swap_toggle_ =
      add_toggle(grid, 0,
                 {"SwapDecks", QT_TRANSLATE_NOOP("PrefsWindow", "Swap Piles"),
                  QT_TRANSLATE_NOOP("PrefsWindow", "The deck and the discards change sides.")});
  tap_toggle_ =
      add_toggle(grid, 1,
                 {"TapToDraw", QT_TRANSLATE_NOOP("PrefsWindow", "Tap to Draw"),
                  QT_TRANSLATE_NOOP("PrefsWindow",
                                    "Tap the deck to draw; tap the discards for the shuffle "
                                    "menu.")});
  qv_icons_toggle_ =
      add_toggle(grid, 2,
                 {"UseQVIcons", QT_TRANSLATE_NOOP("PrefsWindow", "QV Icons"),
                  QT_TRANSLATE_NOOP("PrefsWindow", "Cards show the QV edition's images.")});
  qv_perks_toggle_ = add_toggle(grid, 3,
                                {"UseQVPerks", QT_TRANSLATE_NOOP("PrefsWindow", "QV Perks"),
                                 QT_TRANSLATE_NOOP("PrefsWindow",
                                                   "New and reset decks and the perk lists follow "
                                                   "the QV edition.")});
  column->addLayout(grid);
  column->addStretch();
  QPushButton* done = dialog_layout::make_button("DoneButton", tr("Done"), this);
  ScreenScale::keep_minimum_width(done, dialog_layout::ANSWER_WIDTH);
  connect(done, &QPushButton::clicked, this, &PrefsWindow::prefs_done);
  column->addWidget(done, 0, Qt::AlignHCenter);
  bind_dialog_keys(this, nullptr, done);
}

QPushButton* PrefsWindow::add_toggle(QGridLayout* grid, int index, const Toggle& toggle_in) {
  const QString caption = tr(toggle_in.caption);
  QPushButton* toggle = dialog_layout::make_button(toggle_in.object_name, caption, this);
  toggle->setCheckable(true);
  // Must be set before the first show_state(), which would otherwise read an empty caption.
  toggle->setProperty(CAPTION, caption);
  // The button is also the connection's context object, so the connection ends with it and the
  // captured pointer cannot outlive it.
  connect(toggle, &QPushButton::toggled, toggle, [toggle] { show_state(toggle); });
  // toggled fires only on a change, so a new button needs this call to show its starting ": Off".
  show_state(toggle);
  dialog_layout::add_cell(grid, index, toggle, tr(toggle_in.explanation));
  return toggle;
}

void PrefsWindow::set_swap(bool do_swap) {
  // The setters may be the first use of the window, and the toggle they write to exists only after
  // build().
  ensure_built();
  set_state(swap_toggle_, do_swap);
}
void PrefsWindow::set_tap_to_draw(bool do_tap) {
  ensure_built();
  set_state(tap_toggle_, do_tap);
}
void PrefsWindow::set_qv_icons(bool do_qv) {
  ensure_built();
  set_state(qv_icons_toggle_, do_qv);
}
void PrefsWindow::set_qv_perks(bool do_qv) {
  ensure_built();
  set_state(qv_perks_toggle_, do_qv);
}
bool PrefsWindow::get_swap() const {
  // Before the window is built there is no toggle to ask, and the answer is false; the other
  // getters do the same. Being const, they read what is there and do not build.
  return swap_toggle_ != nullptr && swap_toggle_->isChecked();
}
bool PrefsWindow::get_tap_to_draw() const {
  return tap_toggle_ != nullptr && tap_toggle_->isChecked();
}
bool PrefsWindow::get_qv_icons() const {
  return qv_icons_toggle_ != nullptr && qv_icons_toggle_->isChecked();
}
bool PrefsWindow::get_qv_perks() const {
  return qv_perks_toggle_ != nullptr && qv_perks_toggle_->isChecked();
}

// Needs the toggles to exist, as the flips use them directly. A flip goes through set_state(), so
// it sends no toggled signal and only changes what the getters return; prefs_done follows when a
// tick draws 0.
void PrefsWindow::test_tick(platform::Random& rando_in) {
  switch (rando_in.uniform(0, 3)) {
    case 0:
      ConsoleLog::write_line(QStringLiteral("PrefsWindow: Done"));
      emit prefs_done();
      break;
    case 1:
      flip_and_log(swap_toggle_, QStringLiteral("PrefsWindow: Swap "));
      break;
    case 2:
      flip_and_log(qv_icons_toggle_, QStringLiteral("PrefsWindow: QV Icons "));
      break;
    case 3:
      flip_and_log(qv_perks_toggle_, QStringLiteral("PrefsWindow: QV Perks "));
      break;
    default:
      break;
  }
}
