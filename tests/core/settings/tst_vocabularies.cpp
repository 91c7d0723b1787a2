/*
 * Pins the setting vocabularies to fixed data: how many entries each sampled setting has, its
 * path, the exact text at chosen indexes, and which index a text resolves to. Qt Test runs each
 * private slot as a test and fills its table from the slot of the same name ending in _data, one
 * pass per row. Two tests are table-driven, while the group walk and the exact-text checks run
 * once. The expected numbers depend on each other: an unmatched text resolves to the last entry,
 * so changing a vocabulary's length also moves the fallback positions expected further down.
 */
#include "settings/vocabularies.h"

#include <QTest>

using namespace veltram;

// The data tables store cells by metatype, so Setting must be registered before addColumn and
// QFETCH use it. The macro specialises a Qt template and therefore stands at global scope with the
// qualified name.
Q_DECLARE_METATYPE(veltram::Setting)

namespace {
QString asQString(std::string_view entry) {
    // The length is passed because a string_view need not end in a NUL.
    return QString::fromUtf8(entry.data(), entry.size());
}
} // namespace

class TestVocabularies : public QObject {
    Q_OBJECT

private slots:
    void sizesAndPaths_data() {
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("entries");
        QTest::newRow("hangar music")
            << Setting::HangarManager_music_wwlobby << "HangarManager/music/wwlobby" << 22;
        QTest::newRow("battle music")
            << Setting::BattleSounds_wwmusic << "BattleSounds/wwmusic" << 22;
        // With 21 entries the last index is 20, which trickyEntries pins to a speech entry,
        // whereas the 22-entry battle list ends in Custom_Battle_Music at 21.
        QTest::newRow("loading music has no custom entry")
            << Setting::BattleSounds_wwloadingMusic << "BattleSounds/wwloadingMusic" << 21;
        QTest::newRow("ambient shop")
            << Setting::HangarManager_ambient_wwshop << "HangarManager/ambient/wwshop" << 8;
        QTest::newRow("fire alert keeps six")
            << Setting::CRITICAL_SOUND_fire_alert << "CRITICAL_SOUND/fire_alert" << 6;
        QTest::newRow("sixth sense")
            << Setting::SixthSense_TimerText << "SixthSense/TimerText" << 15;
        QTest::newRow("icon range")
            << Setting::SixthSense_IconRange << "SixthSense/IconRange" << 10;
        QTest::newRow("timer one minute") << Setting::Battletimer_t1min << "Battletimer/t1min" << 4;
        QTest::newRow("chat voice")
            << Setting::INBATTLE_CHAT_SOUND_VOICE_SOUND << "INBATTLE_CHAT_SOUND/VOICE_SOUND" << 3;
        QTest::newRow("last setting")
            << Setting::ExpertSettings_useCustomAudio << "ExpertSettings/useCustomAudio" << 2;
    }
    void sizesAndPaths() {
        QFETCH(Setting, setting);
        QFETCH(QString, path);
        QFETCH(int, entries);
        QCOMPARE(QString::fromStdString(settingPath(setting)), path);
        QCOMPARE(static_cast<int>(vocabulary(setting).size()), entries);
    }

    // Joined together, the groups must yield the enum values 0, 1, 2 and so on. A setting listed
    // twice fails at once: after 0, 1, 1 the third comparison is 1 against 2.
    void groupsCoverEverySettingOnceInOrder() {
        int next = 0;
        QStringList groups;
        for (const SettingGroup& group : settingGroups()) {
            groups << QString::fromUtf8(group.name.data(), group.name.size());
            for (const Setting setting : group.settings)
                QCOMPARE(static_cast<int>(setting), next++);
        }
        // Catches settings missing from the end, which the loop alone would not notice.
        QCOMPARE(next, SettingCount);
        // music and ambient are groups of their own here, although their settings' paths lie below
        // HangarManager.
        QCOMPARE(groups,
                 QStringList({"HangarManager", "music", "ambient", "BattleSounds", "GuiSounds",
                              "INBATTLE_CHAT_SOUND", "CRITICAL_SOUND", "BaseCaptureSiren",
                              "Battletimer", "SixthSense", "ExpertSettings"}));
    }

    void trickyEntries() {
        QCOMPARE(asQString(vocab::MusicHangar[11]), QStringLiteral("hangar_premium_2018_music"));
        QCOMPARE(asQString(vocab::MusicBattle[11]),
                 QStringLiteral("music_ruinberg_dron_intensive"));
        QCOMPARE(asQString(vocab::MusicLoading[11]),
                 QStringLiteral("music_ruinberg_loading_screen"));
        QCOMPARE(asQString(vocab::MusicLoading[0]),
                 QStringLiteral("veltram_silence_battleloading"));
        QCOMPARE(asQString(vocab::MusicBattle[21]), QStringLiteral("Custom_Battle_Music"));
        QCOMPARE(asQString(vocab::MusicLoading[20]),
                 QStringLiteral("veltram_historical_speech_all"));
        // The two siren lists differ at the same index: 2 holds base_capture_2 for the enemy and
        // base_capture_1 for the ally.
        QCOMPARE(asQString(vocab::EnemySiren[2]), QStringLiteral("base_capture_2"));
        QCOMPARE(asQString(vocab::AllySiren[2]), QStringLiteral("base_capture_1"));
        QCOMPARE(asQString(vocab::Timer1min[2]), QStringLiteral("battle_timer_de_1mins"));
        QCOMPARE(asQString(vocab::SixthTimerText[13]), QStringLiteral("Gespottet: %s Sekunden!"));
        // Sizes count UTF-8 bytes, not characters: 16 Cyrillic letters at two bytes each plus 6
        // ASCII characters give 38.
        QCOMPARE(vocab::SixthTimerText[14].size(), std::size_t(38));
        QCOMPARE(QString::fromUtf8(vocab::SixthTimerText[14].data(), 38),
                 QString::fromUtf8("засветился: %s секунд!"));
        QCOMPARE(asQString(vocab::IconRange[9]), QStringLiteral("10.0"));
        QCOMPARE(asQString(vocab::ResultDraw[3]), QStringLiteral("music_drawn_game"));
        QCOMPARE(asQString(vocab::HangarAmbient[7]), QStringLiteral("Custom_Hangar_ambient"));
    }

    void valueIndex_data() {
        QTest::addColumn<Setting>("setting");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        // The list has six entries, so 5 is also the fallback position; getting 0 shows that the
        // first match wins.
        QTest::newRow("fire alert OFF is 0, never 5")
            << Setting::CRITICAL_SOUND_fire_alert << "OFF" << 0;
        QTest::newRow("repeated music text gives 1")
            << Setting::HangarManager_music_wwlobby << "veltram_historical_music_all" << 1;
        QTest::newRow("repeated loading text gives 1")
            << Setting::BattleSounds_wwloadingMusic << "veltram_historical_music_all" << 1;
        QTest::newRow("sixth sense en gives 2, never 12")
            << Setting::SixthSense_AudioPath << "sixth_sense_en" << 2;
        QTest::newRow("timer German")
            << Setting::Battletimer_t3mins << "battle_timer_de_3mins" << 2;
        QTest::newRow("unknown gives last") << Setting::HangarManager_TankCamo << "Default" << 5;
        // Text is compared without trimming, so the extra space leads to the fallback, 5, just as
        // an unknown word does.
        QTest::newRow("trailing space matches nothing")
            << Setting::HangarManager_TankCamo << "summer " << 5;
        QTest::newRow("unknown Boolean counts as True")
            << Setting::GuiSounds_criticalHitBell << "true" << 1;
        QTest::newRow("empty text gives last") << Setting::BattleSounds_wwloadingMusic << "" << 20;
        QTest::newRow("last entry itself")
            << Setting::HangarManager_music_wwlobby << "Custom_HangarMusic" << 21;
    }
    void valueIndex() {
        QFETCH(Setting, setting);
        QFETCH(QString, text);
        QFETCH(int, position);
        // The string_view below only points into this array, so the array has to outlive the call.
        const QByteArray bytes = text.toUtf8();
        QCOMPARE(
            int(ValueIndex(std::string_view(bytes.constData(), bytes.size()), vocabulary(setting))),
            position);
    }
};

QTEST_GUILESS_MAIN(TestVocabularies)
#include "tst_vocabularies.moc"
