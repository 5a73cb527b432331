#include <QApplication>
#include <QIcon>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "app/brevask.h"
#include "app/exercise_run.h"
#include "app/first_frame_quit.h"
#include "app/launch_options.h"
#include "app/odds_report.h"
#include "app/screenshot.h"
#include "app/signal_quit.h"
#include "app/single_instance.h"
#include "app/translation_loader.h"
#include "platform/assets.h"
#include "platform/data_dir.h"
#include "ui/diagnostics_log.h"
#include "ui/image_store.h"
#include "ui/play/play_window.h"

namespace {

// Qt's own "-platform NAME" argument chooses a platform as the variables do.
bool has_display(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::string_view(argv[i]) == "-platform") return true;
  }
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return true;
  }
  return false;
}

// Said once at start-up; the window shows the images' notice too.
void report_missing_folders() {
  if (const auto problem = platform::Assets::search().problem())
    std::fprintf(stderr, "brevask: %s\n", problem->c_str());
  if (const auto problem = platform::data_dir_problem())
    std::fprintf(stderr, "brevask: %s\n", problem->c_str());
}

constexpr int WINDOW_ICON_SIDE = 64;

// The desktop entry's name ties the window to its menu entry and icon on Wayland and in docks.
void introduce(QApplication& app) {
  QApplication::setApplicationName(QStringLiteral("brevask"));
  QApplication::setApplicationDisplayName(QStringLiteral("Brevask"));
  QApplication::setApplicationVersion(QStringLiteral(BREVASK_VERSION));
  QGuiApplication::setDesktopFileName(QStringLiteral(BREVASK_APP_ID));
  // The same drawing the desktop's menu shows, at the size a title bar wants: a theme lookup
  // and a full-size decode cost about a fifth of the start-up under X11.
  const QPixmap icon = ImageStore::shared().image(
      {std::string("app_icon.png"), QSize(WINDOW_ICON_SIDE, WINDOW_ICON_SIDE), 1.0});
  if (!icon.isNull()) QApplication::setWindowIcon(QIcon(icon));
  install_translation(app);
}

// Says, on the console and for a window in a box of its own, that another process has the
// data folder. A run that would change the decks never shares the folder.
void tell_folder_in_use(const std::filesystem::path& folder, bool in_a_window) {
  const QString text = QCoreApplication::translate("main",
                                                   "Brevask is already open for the "
                                                   "folder %1. Use the window that is "
                                                   "open, or close it first.")
                           .arg(QString::fromStdString(folder.string()));
  std::fprintf(stderr, "brevask: %s\n", qPrintable(text));
  if (in_a_window) QMessageBox::information(nullptr, QStringLiteral("Brevask"), text);
}

// Before anything in the folder is read: a second window would save over the first's decks.
// Nothing when this run may go on, else its exit code.
std::optional<int> take_data_folder(const LaunchOptions& options,
                                    std::unique_ptr<SingleInstance>& instance) {
  const auto folder = platform::data_dir();
  if (!folder) return std::nullopt;
  instance = std::make_unique<SingleInstance>(*folder);
  switch (instance->claim(!options.headless())) {
    case SingleInstance::Claim::RAISED_OTHER:
      return 0;
    case SingleInstance::Claim::OTHER_UNREACHABLE:
      tell_folder_in_use(*folder, !options.headless());
      return 1;
    case SingleInstance::Claim::OURS:
    case SingleInstance::Claim::UNLOCKABLE:
      break;
  }
  return std::nullopt;
}

// The window comes to the front when the launcher is used again.
void come_forward(QWidget& window) {
  window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
  window.show();
  window.raise();
  window.activateWindow();
}

}  // namespace

int main(int argc, char** argv) {
  const LaunchOptions options = LaunchOptions::parse(argc, argv);
  if (options.error) {
    std::fprintf(stderr, "brevask: %s; try 'brevask --help'\n", options.error->c_str());
    return 2;
  }
  if (options.show_help) {
    std::fputs(LaunchOptions::usage().c_str(), stdout);
    return 0;
  }
  if (options.show_version) {
    std::printf("%s\n", LaunchOptions::version().c_str());
    return 0;
  }
  if (options.odds_deck) {
    std::vector<TwoAttacks> two_attacks;
    if (options.odds_advantage) two_attacks.push_back(TwoAttacks::ADVANTAGE);
    if (options.odds_disadvantage) two_attacks.push_back(TwoAttacks::DISADVANTAGE);
    return OddsReport::run(*options.odds_deck, options.odds_attack, std::cout, std::cerr,
                           two_attacks);
  }
  if (options.changes_decks() && !platform::data_dir_is_chosen()) {
    std::fprintf(stderr,
                 "brevask: --exercise and --draw change every deck they meet, so they run only "
                 "in a data folder of their own: set BREVASK_DATA_DIR=FOLDER (or use make soak)\n");
    return 2;
  }
  if (options.headless()) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
  } else if (!has_display(argc, argv)) {
    std::fprintf(stderr,
                 "brevask: no display found (DISPLAY and WAYLAND_DISPLAY are not set).\n"
                 "Run it on a desktop, or in a virtual display: xvfb-run brevask\n");
    return 1;
  }
  route_diagnostics_to_log();
  report_missing_folders();
  QApplication app(argc, argv);
  introduce(app);
  std::unique_ptr<SingleInstance> instance;
  if (const std::optional<int> refused = take_data_folder(options, instance)) return *refused;
  Brevask window;
  if (instance)
    QObject::connect(instance.get(), &SingleInstance::raise_requested, &window,
                     [&window] { come_forward(window); });
  if (options.exercise_ticks)
    return ExerciseRun(window, *options.exercise_ticks, options.seed).run();
  if (options.quit_after_first_frame) new FirstFrameQuit(*window.findChild<PlayWindow*>());
  if (!options.scripted()) {
    window.remember_window();
    window.greet_newcomer();
  }
  const SignalQuit quit_on_signal([&window] { window.close(); });
  window.show();
  if (options.screenshot_file) return take_screenshot(window, options);
  return QApplication::exec();
}
