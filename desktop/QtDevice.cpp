// QtDevice: system language, links and reachability through Qt.
#include "desktop/QtDevice.h"

#include <QApplication>
#include <QDesktopServices>
#include <QLocale>
#include <QNetworkInformation>
#include <QUrl>

#include <filesystem>

#if CHARTBOUND_MULTIMEDIA
#include "desktop/QtMusic.h"
#endif

namespace desktop {

QtDevice::QtDevice(bool music) : networkInfo_(QNetworkInformation::loadDefaultBackend()), music_(music) {}

std::string QtDevice::SystemLanguage() const { return QLocale::languageToString(QLocale::system().language()).toStdString(); }

std::string QtDevice::DecimalSeparator() const { return QLocale::system().decimalPoint().toStdString(); }

bool QtDevice::InternetReachable() const {
    const QNetworkInformation* info = networkInfo_ ? QNetworkInformation::instance() : nullptr;
    return info && info->reachability() == QNetworkInformation::Reachability::Online;
}

bool QtDevice::OpenUrl(const std::string& url) {
    const QUrl target(QString::fromStdString(url), QUrl::StrictMode);
    return target.isValid() && QDesktopServices::openUrl(target);
}

std::unique_ptr<AudioSource> QtDevice::OpenMusic(const std::filesystem::path& track) {
#if CHARTBOUND_MULTIMEDIA
    std::error_code ec;
    if (music_ && std::filesystem::is_regular_file(track, ec)) return std::make_unique<QtMusic>(track);
#else
    (void)music_;
#endif
    return Device::OpenMusic(track);
}

bool QtDevice::Quit() {
    // Queued: the window closes after the handler that asked has ended, and its close saves
    // the run as any other close does.
    QMetaObject::invokeMethod(qApp, [] { QApplication::closeAllWindows(); }, Qt::QueuedConnection);
    return true;
}

}  // namespace desktop
