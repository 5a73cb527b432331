// Guidance for a newcomer: the invitation to choose decks, the help screen and its first
// showing; and the window's size and place, remembered between runs however the run ends. All of it
// lives in the view-state file, never in the game's files.
#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <filesystem>

#include "app/app_settings.h"
#include "app/brevask.h"
#include "app/view_state.h"
#include "app/window_placement.h"
#include "ui/common/play_keys.h"
#include "ui/dialogs/help_window.h"
#include "ui/play/play_window.h"
#include "ui/theme.h"

namespace {

constexpr int KEEP_WINDOW_AFTER_MILLISECONDS = 500;

}  // namespace

void Brevask::connect_guidance_flows() {
  connect(play_window_, &PlayWindow::choose_decks, this, &Brevask::choose_first_decks);
  connect(play_window_, &PlayWindow::show_help, this, &Brevask::show_help);
  connect(help_window_, &HelpWindow::help_done, this, &Brevask::help_done);
  connect(new QShortcut(QKeySequence(window_key(WindowAction::QUIT)), this), &QShortcut::activated,
          this, &QWidget::close);
  keep_window_timer_ = new QTimer(this);
  keep_window_timer_->setObjectName(QStringLiteral("KeepWindowTimer"));
  keep_window_timer_->setSingleShot(true);
  keep_window_timer_->setInterval(KEEP_WINDOW_AFTER_MILLISECONDS);
  connect(keep_window_timer_, &QTimer::timeout, this, &Brevask::keep_window);
  connect(help_window_, &HelpWindow::reduce_motion_switched, this,
          &Brevask::reduce_motion_switched);
  connect(help_window_, &HelpWindow::high_contrast_switched, this,
          &Brevask::high_contrast_switched);
}

// Once the view file's reader has someone to tell of a broken file; before the window is first
// shown, and a screen not yet built is built in the stored look.
void Brevask::load_theme_view() {
  const auto path = ViewState::path();
  theme::set_high_contrast(path && ViewState::load(*path).high_contrast);
}

void Brevask::high_contrast_switched(bool high) {
  theme::set_high_contrast(high);
  ViewState::change([high](ViewState& view) { view.high_contrast = high; });
}

void Brevask::load_motion_view() {
  const auto path = ViewState::path();
  const bool reduce = path && ViewState::load(*path).reduce_motion;
  play_window_->set_reduce_motion(reduce);
  help_window_->set_reduce_motion(reduce);
}

void Brevask::reduce_motion_switched(bool reduce) {
  play_window_->set_reduce_motion(reduce);
  ViewState::change([reduce](ViewState& view) { view.reduce_motion = reduce; });
}

void Brevask::choose_first_decks() {
  play_window_->hide();
  open_chooser();
}

// The help lies over the play screen, which stays the one screen shown beneath it.
void Brevask::show_help() {
  help_window_->show();
}

void Brevask::help_done() {
  help_window_->hide();
}

void Brevask::greet_newcomer() {
  const auto settings = AppSettings::path();
  const auto view_file = ViewState::path();
  std::error_code error;
  if (!settings || !view_file || std::filesystem::exists(*settings, error) || error) return;
  if (ViewState::load(*view_file).help_seen) return;
  ViewState::change([](ViewState& view) { view.help_seen = true; });
  show_help();
}

// A first run has nothing stored and opens to fit the screen it starts on.
void Brevask::remember_window() {
  const auto view_file = ViewState::path();
  if (!view_file) return;
  remembers_window_ = true;
  const std::optional<ViewState::WindowGeometry> stored = ViewState::load(*view_file).window;
  const QRect wanted =
      stored ? QRect(stored->x, stored->y, stored->width, stored->height) : geometry();
  const QScreen* screen = QGuiApplication::screenAt(wanted.center());
  if (!screen) screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  if (!stored) {
    const FirstPlacement first =
        first_placement(screen->availableGeometry(), DEFAULT_SIZE, minimumSize());
    if (first.maximised) placed_maximised_ = first.rect;
    setGeometry(first.rect);
    if (first.maximised) setWindowState(windowState() | Qt::WindowMaximized);
    return;
  }
  setGeometry(fit_on_screen(wanted, screen->availableGeometry(), minimumSize()));
  if (stored->full_screen) setWindowState(windowState() | Qt::WindowFullScreen);
}

void Brevask::closeEvent(QCloseEvent* event) {
  if (remembers_window_) {
    keep_window_timer_->stop();
    keep_window();
  }
  QWidget::closeEvent(event);
}

void Brevask::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  window_changed();
}

void Brevask::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::WindowStateChange) window_changed();
}

// A drag of the window's edge resizes it many times a second: it is kept once it rests.
void Brevask::window_changed() {
  if (placed_maximised_ && ((windowState() & ~Qt::WindowActive) == Qt::WindowMaximized ||
                            geometry() == *placed_maximised_))
    return;
  placed_maximised_.reset();
  if (remembers_window_ && isVisible()) keep_window_timer_->start();
}

// Full screen keeps the size and place the window returns to when it leaves full screen.
void Brevask::keep_window() {
  const bool full_screen = isFullScreen();
  const QRect normal = full_screen && !normalGeometry().isEmpty() ? normalGeometry() : geometry();
  ViewState::change([&normal, full_screen](ViewState& view) {
    view.window = ViewState::WindowGeometry{normal.x(), normal.y(), normal.width(), normal.height(),
                                            full_screen};
  });
}
