// main: the desktop program: options, the home and data folders and the lock, fonts, one
// run in one window, and a quit on SIGTERM or SIGINT that saves like closing the window.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QMessageBox>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "desktop/DataFolderLock.h"
#include "desktop/ExitStatus.h"
#include "desktop/Fonts.h"
#include "desktop/GameWindow.h"
#include "desktop/HomeFolders.h"
#include "desktop/PhotoPicker.h"
#include "desktop/QtDevice.h"
#include "desktop/QuitOnSignal.h"
#include "desktop/TextEngine.h"
#include "shell/App.h"

namespace {

// Enough frames for the first scene's Start and its first sequence steps to have run.
constexpr int kScreenshotFrames = 12;

struct CommandLine {
    QCommandLineOption dataDir{QStringLiteral("data-dir"), QStringLiteral("Keep saves, photos and the log in DIR."), QStringLiteral("DIR")};
    QCommandLineOption slot{QStringLiteral("slot"), QStringLiteral("Start straight in save slot N (1 to 9)."), QStringLiteral("N")};
    QCommandLineOption screenshot{QStringLiteral("screenshot"), QStringLiteral("Render the first screen into the PNG FILE and exit."),
                                  QStringLiteral("FILE")};

    void Describe(QCommandLineParser& parser) const {
        parser.setApplicationDescription(QStringLiteral("A music-career simulation for a portrait phone screen."));
        parser.addHelpOption();
        parser.addVersionOption();
        parser.addOptions({dataDir, slot, screenshot});
    }
};

// --help and --version need no window system, so they work without a display.
bool OnlyPrints(int argc, char** argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a == "-h" || a == "--help" || a == "-?" || a == "--help-all" || a == "-v" || a == "--version") return true;
    }
    return false;
}

void Fail(const QString& message) { std::fprintf(stderr, "%s\n", qUtf8Printable(message)); }

// A player who starts the game from the desktop's menu never sees stderr, so a start-up
// error is shown in a dialog too; not on the headless platforms, nor for a screenshot,
// where nobody could close it.
bool CanShowDialogs(bool screenshot) {
    const QString platform = QGuiApplication::platformName();
    return !screenshot && platform != QLatin1String("offscreen") && !platform.startsWith(QLatin1String("minimal"));
}

int StartupError(int status, const QString& message, bool dialog) {
    Fail(message);
    if (dialog) QMessageBox::critical(nullptr, QStringLiteral("Chartbound"), message);
    return status;
}

const char* SignalName(int number) {
    switch (number) {
    case SIGTERM: return "SIGTERM";
    case SIGINT: return "SIGINT";
    default: return "a signal";
    }
}

// From the build tree the source tree's assets are used, so edits show without installing.
std::filesystem::path AssetsFolder() {
    const QString exe = QDir(QCoreApplication::applicationDirPath()).canonicalPath() + QLatin1Char('/');
    const QString build = QDir(QStringLiteral(CHARTBOUND_BUILD_ROOT)).canonicalPath() + QLatin1Char('/');
    if (!build.isEmpty() && exe.startsWith(build)) return CHARTBOUND_SOURCE_ASSETS;
    return CHARTBOUND_INSTALLED_ASSETS;
}

int Screenshot(desktop::GameWindow& window, const QString& file) {
    QCoreApplication::processEvents();
    for (int i = 0; i < kScreenshotFrames; ++i) window.Step(1.0f / 60.0f);
    const QImage image = window.grab().toImage();
    if (image.isNull() || !image.save(file, "PNG")) {
        Fail(QStringLiteral("Cannot write the screenshot to %1").arg(file));
        return desktop::exit_status::kFailure;
    }
    return desktop::exit_status::kOk;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setOrganizationName(QStringLiteral("Halfnote"));
    QCoreApplication::setApplicationName(QStringLiteral("Chartbound"));
    QCoreApplication::setApplicationVersion(QStringLiteral(CHARTBOUND_VERSION));
    const CommandLine options;
    if (OnlyPrints(argc, argv)) {
        QCoreApplication core(argc, argv);
        QCommandLineParser parser;
        options.Describe(parser);
        parser.process(core);  // prints and exits
        return 0;
    }

    // Before Qt reads HOME: QSettings and the default data folder must not land in "/".
    const desktop::HomeFolders home = desktop::ResolveHomeFolders(desktop::SystemHomeSources());
    desktop::ApplyHomeFolders(home);

    QApplication qtApp(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.halfnote.Chartbound"));
    QCommandLineParser parser;
    options.Describe(parser);
    parser.process(qtApp);
    const bool screenshot = parser.isSet(options.screenshot);
    const bool dialogs = CanShowDialogs(screenshot);

    int slot = 0;
    if (parser.isSet(options.slot)) {
        bool ok = false;
        slot = parser.value(options.slot).toInt(&ok);
        if (!ok || slot < 1 || slot > 9)
            return StartupError(desktop::exit_status::kFailure,
                                QStringLiteral("--slot takes a number from 1 to 9, not \"%1\"").arg(parser.value(options.slot)), dialogs);
    }
    QString dataDir;
    if (parser.isSet(options.dataDir)) {
        dataDir = QDir(parser.value(options.dataDir)).absolutePath();
    } else if (!home.dataHome.empty()) {
        // Qt's AppDataLocation, from the folders as resolved (Qt itself would take a relative XDG_DATA_HOME).
        dataDir = QDir(QString::fromStdString(home.dataHome))
                      .filePath(QCoreApplication::organizationName() + QLatin1Char('/') + QCoreApplication::applicationName());
    } else {
        return StartupError(desktop::exit_status::kNoHome, QString::fromStdString(desktop::NoHomeMessage()), dialogs);
    }

    // Installed before the lock is taken, so that a signal from then on is held until the
    // event loop runs and ends the run in order. A screenshot keeps the default: it never waits.
    std::unique_ptr<desktop::QuitOnSignal> quitOnSignal;
    if (!screenshot) quitOnSignal = std::make_unique<desktop::QuitOnSignal>();

    desktop::DataFolderLock lock(dataDir);
    if (const auto status = lock.TryLock(); status != desktop::DataFolderLock::Status::Locked) {
        // Nothing to save yet, and no event loop to quit: a signal may end the error dialog outright.
        quitOnSignal.reset();
        return StartupError(desktop::exit_status::Of(status), lock.Message(), dialogs);
    }

    const desktop::FontSet fonts = desktop::LoadFonts();
    const std::filesystem::path assets = AssetsFolder();
    const std::filesystem::path data = QFile::encodeName(dataDir).toStdString();
    QApplication::setWindowIcon(QIcon(QString::fromStdString((assets / "images" / "app-icon.svg").string())));

    GameOptions gameOptions;
    gameOptions.dataDir = data;
    gameOptions.logToStderr = true;
    gameOptions.logFile = data / "Player.log";
    gameOptions.assetsDir = assets;
    gameOptions.device = std::make_unique<desktop::QtDevice>(!screenshot);
    gameOptions.device->SetPhotoSource(std::make_unique<desktop::PhotoPicker>());
    App app(std::move(gameOptions), AppOptions{slot});
    Log& log = app.game().Logger();
    if (!lock.Warning().isEmpty()) log.Warning(lock.Warning().toStdString());
    const bool rememberGeometry = !screenshot && !home.configHome.empty();
    if (!screenshot && !rememberGeometry) log.Warning("No home folder nor XDG_CONFIG_HOME: the window's place is not remembered");
    auto text = std::make_shared<desktop::TextEngine>(fonts, assets);
    app.ui().SetTextMeasurer(std::make_unique<desktop::QtTextMeasurer>(text));
    QObject::connect(&qtApp, &QCoreApplication::aboutToQuit, [&app] { app.Quit(); });

    desktop::GameWindow window(app, text, {.rememberGeometry = rememberGeometry, .runClock = !screenshot});
    app.Start();
    window.show();
    if (screenshot) {
        const int result = Screenshot(window, parser.value(options.screenshot));
        app.Quit();
        return result;
    }
    // As a close of the window: its place is kept, the last window going quits, and the
    // quit saves (aboutToQuit above); the lock goes with main's locals.
    quitOnSignal->SetAction([&window, &log](int number) {
        log.Info(std::string("Quitting on ") + SignalName(number));
        window.close();
        QCoreApplication::quit();
    });
    return QApplication::exec();
}
