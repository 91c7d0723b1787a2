// Saves a picture of the whole X screen, or of one window by its id, for looking at the
// editor on a display-less machine:
//   DISPLAY=:99 veltram-screenshot shot.png [window-id]
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <cstdio>

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc < 2 || argc > 3) {
        std::fprintf(stderr, "usage: %s picture.png [window-id]\n", argv[0]);
        return 2;
    }
    WId window = 0;
    if (argc == 3) {
        bool ok = false;
        window = QString::fromLocal8Bit(argv[2]).toULongLong(&ok, 0);
        if (!ok) {
            std::fprintf(stderr, "not a window id: %s\n", argv[2]);
            return 2;
        }
    }
    QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !screen->grabWindow(window).save(QString::fromLocal8Bit(argv[1]), "PNG")) {
        std::fprintf(stderr, "cannot take a screenshot\n");
        return 1;
    }
    return 0;
}
