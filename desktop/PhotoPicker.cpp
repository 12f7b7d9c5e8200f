// PhotoPicker: a QFileDialog in place of the phone's gallery.
#include "desktop/PhotoPicker.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <memory>
#include <utility>

namespace desktop {

void PhotoPicker::PickPhoto(std::function<void(PhotoPick)> answer) {
    if (lastFolder_->isEmpty() || !QDir(*lastFolder_).exists()) {
        // A folder that is not there would be offered as a file name to open.
        const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
        *lastFolder_ = QDir(pictures).exists() ? pictures : QDir::homePath();
    }
    // Not exec(): the game's frames go on while the dialog is open, and the answer comes from
    // the event loop, outside any frame.
    auto* dialog = new QFileDialog(QApplication::activeWindow(), QString(), *lastFolder_);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    dialog->setAcceptMode(QFileDialog::AcceptOpen);
    dialog->setNameFilters({QStringLiteral("Images (*.jpg *.jpeg *.png *.JPG *.JPEG *.PNG)"), QStringLiteral("All files (*)")});
    auto pending = std::make_shared<std::function<void(PhotoPick)>>(std::move(answer));
    QObject::connect(dialog, &QDialog::finished, dialog, [folder = lastFolder_, dialog, pending](int result) {
        PhotoPick pick;
        const QStringList files = dialog->selectedFiles();
        if (result == QDialog::Accepted && !files.isEmpty()) {
            pick.outcome = PhotoPick::Outcome::Picked;
            pick.path = QFile::encodeName(files.front()).toStdString();
            *folder = QFileInfo(files.front()).absolutePath();
        }
        auto done = std::exchange(*pending, nullptr);
        if (done) done(pick);
    });
    dialog->open();
}

}  // namespace desktop
