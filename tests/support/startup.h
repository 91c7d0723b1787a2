#pragma once

#include "app/startup.h"
#include "support/gamefolder.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QTemporaryDir>

// A registry whose MuiCache holds exactly these value names; nothing opens when unset.
class FakeRegistry final : public veltram::Registry {
public:
    std::optional<QStringList> names;
    std::optional<QStringList> valueNames(const QString&) const override { return names; }
};

// Start-up as the tests run it: the current folder holds no game (start-up looks there
// first), the registry knows the game's folder and the folder dialog is cancelled.
class StartupFixture {
public:
    StartupFixture() : previous_(QDir::currentPath()) { QDir::setCurrent(empty_.path()); }
    ~StartupFixture() { QDir::setCurrent(previous_); }
    StartupFixture(const StartupFixture&) = delete;
    StartupFixture& operator=(const StartupFixture&) = delete;

    veltram::StartupOptions optionsFor(const GameFolder& game) {
        registry.names = QStringList{game.gameDir() + "WorldOfTanks.exe"};
        veltram::StartupOptions options;
        options.registry = &registry;
        options.chooseFolder = [](QWidget*, const QString&,
                                  const std::vector<veltram::Installation>&) { return QString(); };
        // Never the player's own launchers.
        options.installationPlaces = {};
        return options;
    }

    FakeRegistry registry;

private:
    QTemporaryDir empty_;
    QString previous_;
};

// A 1 x 1 GIF picture.
inline const QByteArray TinyGif = QByteArray::fromHex(
    "47494638396101000100800000ff000000000021f90401000000002c00000000010001000002024401003b");

inline QByteArray pngBytes(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}
