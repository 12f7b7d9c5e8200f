// main: the desktop program: options, the data folder and its lock, fonts, one run in one window.
#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QStandardPaths>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "desktop/DataFolderLock.h"
#include "desktop/Fonts.h"
#include "desktop/GameWindow.h"
#include "desktop/PhotoPicker.h"
#include "desktop/QtDevice.h"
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
        return 1;
    }
    return 0;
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

    QApplication qtApp(argc, argv);
    QGuiApplication::setDesktopFileName(QStringLiteral("org.halfnote.Chartbound"));
    QCommandLineParser parser;
    options.Describe(parser);
    parser.process(qtApp);

    int slot = 0;
    if (parser.isSet(options.slot)) {
        bool ok = false;
        slot = parser.value(options.slot).toInt(&ok);
        if (!ok || slot < 1 || slot > 9) {
            Fail(QStringLiteral("--slot takes a number from 1 to 9, not \"%1\"").arg(parser.value(options.slot)));
            return 1;
        }
    }
    const QString dataDir = QDir(parser.isSet(options.dataDir) ? parser.value(options.dataDir)
                                                               : QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
                                .absolutePath();
    if (!QDir().mkpath(dataDir)) {
        Fail(QStringLiteral("Cannot create the data folder %1").arg(dataDir));
        return 1;
    }
    desktop::DataFolderLock lock(dataDir);
    if (!lock.TryLock()) {
        Fail(lock.BusyMessage());
        return 1;
    }

    const desktop::FontSet fonts = desktop::LoadFonts();
    const std::filesystem::path assets = AssetsFolder();
    const std::filesystem::path data = dataDir.toStdString();
    QApplication::setWindowIcon(QIcon(QString::fromStdString((assets / "images" / "app-icon.svg").string())));

    GameOptions gameOptions;
    gameOptions.dataDir = data;
    gameOptions.logToStderr = true;
    gameOptions.logFile = data / "Player.log";
    gameOptions.assetsDir = assets;
    gameOptions.device = std::make_unique<desktop::QtDevice>();
    gameOptions.device->SetPhotoSource(std::make_unique<desktop::PhotoPicker>());
    App app(std::move(gameOptions), AppOptions{slot});
    auto text = std::make_shared<desktop::TextEngine>(fonts, assets);
    app.ui().SetTextMeasurer(std::make_unique<desktop::QtTextMeasurer>(text));
    QObject::connect(&qtApp, &QCoreApplication::aboutToQuit, [&app] { app.Quit(); });

    const bool screenshot = parser.isSet(options.screenshot);
    desktop::GameWindow window(app, text, {.rememberGeometry = !screenshot, .runClock = !screenshot});
    app.Start();
    window.show();
    if (screenshot) {
        const int result = Screenshot(window, parser.value(options.screenshot));
        app.Quit();
        return result;
    }
    return QApplication::exec();
}
