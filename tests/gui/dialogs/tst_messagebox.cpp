#include "dialogs/messagebox.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QTest>

namespace {

// The visible labels of a box that show its text.
QList<QLabel*> shownLabels(const veltram::MessageDialog& box) {
    QList<QLabel*> shown;
    for (QLabel* label : box.findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == box.text())
            shown.append(label);
    }
    return shown;
}

} // namespace

class TestMessageBox : public QObject {
    Q_OBJECT

private slots:
    void saysWhatItShows_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("path");
        // A Windows path has no place where Qt would break a line.
        const QString windows = "D:\\Spiele\\Wargaming.net\\GameCenter\\Games\\World_of_Tanks_EU\\"
                                "res_mods\\1.24.1.0\\scripts\\client\\gui\\mods\\VELTRAM\\"
                                "VELTRAM.xml";
        const QString linux = "/home/player/Games/World_of_Tanks_EU/res_mods/1.24.1.0/scripts/"
                              "client/gui/mods/VELTRAM/VELTRAM.xml";
        QTest::newRow("save error, Windows path")
            << "Cannot save " + windows + ": No space left on device" << windows;
        QTest::newRow("load error, Linux path")
            << "Couldn't load: " + linux + "\nExecution stopped!" << linux;
        QTest::newRow("path on a line of its own")
            << "Another program changed this file after this window opened:\n\n" + windows +
                   "\n\nOverwrite it with the settings shown here?"
            << windows;
        QTest::newRow("short") << "Cannot save C:\\VELTRAM.xml: ./ and / alone" << QString();
    }
    // The text is the message as given, to the eye, a screen reader and a copy, with no
    // invisible characters; a long path breaks where the box's line ends.
    void saysWhatItShows() {
        QFETCH(QString, text);
        QFETCH(QString, path);
        const std::unique_ptr<veltram::MessageDialog> box = veltram::makeMessageBox(
            nullptr, QMessageBox::Critical, QStringLiteral("Veltram"), text);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        QCOMPARE(box->text(), text);
        QCOMPARE(QAccessible::queryAccessibleInterface(box.get())->text(QAccessible::Value), text);
        const QList<QLabel*> shown = shownLabels(*box);
        QCOMPARE(shown.size(), 1);
        QLabel* label = shown.constFirst();
        QCOMPARE(QAccessible::queryAccessibleInterface(label)->text(QAccessible::Name), text);
#ifdef Q_OS_WIN
        // There the box copies its title, text and buttons, as the system's boxes do.
        QTest::keySequence(box.get(), QKeySequence::Copy);
        QVERIFY(QGuiApplication::clipboard()->text().contains(text));
#else
        QTest::keySequence(box.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
        // Selected with the mouse, from a line's start to past the text's end.
        QTest::mousePress(label, Qt::LeftButton, {}, QPoint(0, 1));
        QTest::mouseMove(label, QPoint(label->width() - 1, label->height() - 1));
        QTest::mouseRelease(label, Qt::LeftButton, {},
                            QPoint(label->width() - 1, label->height() - 1));
        QTest::keySequence(box.get(), QKeySequence::Copy);
        QCOMPARE(QGuiApplication::clipboard()->text(), text);
#endif
        // The label lies in the box and has the room it asks for.
        const QRect room = QRect(label->mapTo(box.get(), QPoint(0, 0)), label->size());
        QVERIFY2(box->rect().contains(room), qPrintable(QStringLiteral("%1 wide, text at %2-%3")
                                                            .arg(box->width())
                                                            .arg(room.left())
                                                            .arg(room.right())));
        QVERIFY(label->minimumSizeHint().width() <= label->width());
        QVERIFY(label->heightForWidth(label->width()) <= label->height());
        // A path wider than the box was broken within.
        if (!path.isEmpty())
            QVERIFY(box->width() < label->fontMetrics().horizontalAdvance(path));
    }
};

QTEST_MAIN(TestMessageBox)
#include "tst_messagebox.moc"
