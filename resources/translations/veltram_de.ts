<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>ClientQuestion</name>
    <message>
        <source>Choose the game whose Veltram settings you want to edit:</source>
        <translation>Wähle das Spiel, dessen Veltram-Einstellungen du bearbeiten willst:</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Anderer Ordner…</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>How a screen reader reads one client: what it is, then its folder.</extracomment>
        <translation>%1, in %2</translation>
    </message>
    <message>
        <source>World of Tanks</source>
        <extracomment>The game&apos;s name at Wargaming.</extracomment>
        <translation>World of Tanks</translation>
    </message>
    <message>
        <source>Мир танков</source>
        <extracomment>The game&apos;s name at Lesta, as its players know it; translate only where the language has a name of its own for it.</extracomment>
        <translation>Мир танков</translation>
    </message>
    <message>
        <source>Common Test</source>
        <extracomment>Wargaming&apos;s public test server of the game.</extracomment>
        <translation>Common Test</translation>
    </message>
    <message>
        <source>Public Test</source>
        <extracomment>Lesta&apos;s public test server of the game.</extracomment>
        <translation>Öffentlicher Test</translation>
    </message>
    <message>
        <source>Supertest</source>
        <extracomment>The closed test server of the game.</extracomment>
        <translation>Supertest</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <extracomment>The sandbox test server of the game.</extracomment>
        <translation>Sandbox</translation>
    </message>
    <message>
        <source>Veltram installed</source>
        <translation>Veltram installiert</translation>
    </message>
    <message>
        <source>Veltram not installed</source>
        <translation>Veltram nicht installiert</translation>
    </message>
</context>
<context>
    <name>TFcopy</name>
    <message>
        <source>Copying Files</source>
        <translation>Dateien werden kopiert</translation>
    </message>
    <message>
        <source>Configuring your WoT &quot;res_mods&quot; folder, for using
audio mods. Copying some needed files
from the &quot;res&quot; folder to your &quot;res_mods&quot; folder.

Please wait ...</source>
        <translation>Dein WoT-Ordner „res_mods“ wird für Sound-Mods
eingerichtet. Einige benötigte Dateien werden
aus dem Ordner „res“ in deinen Ordner „res_mods“ kopiert.

Bitte warten …</translation>
    </message>
</context>
<context>
    <name>TFwarning</name>
    <message>
        <source>XVM Warning</source>
        <translation>XVM-Warnung</translation>
    </message>
    <message>
        <source>!!! XVM Detected !!!</source>
        <translation>!!! XVM erkannt !!!</translation>
    </message>
    <message>
        <source>Please deactivated the XVM Sounds in your config</source>
        <translation>Bitte deaktiviere die XVM-Sounds in deiner Konfiguration</translation>
    </message>
    <message>
        <source>Please deactivated:
&quot;XVM SixthSenseIcon&quot; in your XVM config
or
deactivated &quot;CustomIcon&quot;</source>
        <translation>Bitte deaktiviere:
„XVM SixthSenseIcon“ in deiner XVM-Konfiguration
oder
„CustomIcon“</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Autoren:</translation>
    </message>
    <message>
        <source>Mod Name:</source>
        <translation>Mod-Name:</translation>
    </message>
    <message>
        <source>Mod Version:</source>
        <translation>Mod-Version:</translation>
    </message>
    <message>
        <source>Needed WoT Version:</source>
        <translation>Benötigte WoT-Version:</translation>
    </message>
    <message>
        <source>WoT Client Version:</source>
        <translation>WoT-Client-Version:</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WoT Client.</source>
        <translation>WoT-Client nicht gefunden.</translation>
    </message>
    <message>
        <source>Last Change:</source>
        <translation>Letzte Änderung:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Veltram brings new sounds to World of Tanks: hangar and battle music, ambient sounds, gun, engine and hit sounds, crew voices, alerts and interface sounds.
Every part can be switched on or off here; your choices are saved in VELTRAM.xml in your res_mods folder.

Credits:
Sound design and mixing: the Veltram Sound Team
Hangar ambience recordings: the Veltram field recording crew
Testing: the Veltram community testers
Thanks to everyone who sent recordings, bug reports and ideas.</source>
        <translation>Veltram bringt neue Sounds in World of Tanks: Garagen- und Gefechtsmusik, Umgebungsgeräusche, Geschütz-, Motor- und Treffer-Sounds, Besatzungsstimmen, Warnungen und Sounds der Benutzeroberfläche.
Jeder Teil lässt sich hier ein- oder ausschalten; deine Auswahl wird in VELTRAM.xml in deinem Ordner res_mods gespeichert.

Danksagung:
Sounddesign und Abmischung: das Veltram Sound Team
Aufnahmen des Garagen-Ambientes: die Veltram-Außenaufnahme-Crew
Tests: die Tester aus der Veltram-Community
Danke an alle, die Aufnahmen, Fehlerberichte und Ideen geschickt haben.</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Änderungsprotokoll</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Banner</source>
        <translation>Banner</translation>
    </message>
    <message>
        <source>VELTRAM logo</source>
        <translation>VELTRAM-Logo</translation>
    </message>
    <message>
        <source>Close without saving.</source>
        <translation>Schließen ohne Speichern.</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Hilfe und Informationen</translation>
    </message>
    <message>
        <source>Help and Information.</source>
        <translation>Hilfe und Informationen.</translation>
    </message>
    <message>
        <source>Close with saving.</source>
        <translation>Speichern und schließen.</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Speichern und schließen</translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation>Verfügbare Mods:</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <translation>Motor-Sounds</translation>
    </message>
    <message>
        <source>Engine Sounds Mod NOT Available</source>
        <translation>Motor-Sounds-Mod NICHT verfügbar</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <translation>Geschütz-Sounds</translation>
    </message>
    <message>
        <source>Gun Sounds Mod NOT Available</source>
        <translation>Geschütz-Sounds-Mod NICHT verfügbar</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <translation>Treffer-Sounds</translation>
    </message>
    <message>
        <source>Hit Sounds Mod NOT Available</source>
        <translation>Treffer-Sounds-Mod NICHT verfügbar</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <translation>Stimmen im Spiel</translation>
    </message>
    <message>
        <source>IngameVoices Sound Mod NOT Available</source>
        <translation>Stimmen-Sound-Mod NICHT verfügbar</translation>
    </message>
    <message>
        <source>Select your Lobby Music. WoT Original Lobby Music differs between Standard / Premium style.</source>
        <translation>Wähle deine Garagenmusik. Die originale WoT-Garagenmusik unterscheidet sich zwischen Standard- und Premium-Garage.</translation>
    </message>
    <message>
        <source>Hangar Music</source>
        <translation>Garagenmusik</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Wenn nicht angehakt, ist die VELTRAM-Garagenmusik aus. Die Garagenmusik kommt dann aus den Garageneinstellungen im Ordner „arena_defs“ oder „hangar_defs“.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Music Enabled</source>
        <translation>VELTRAM-Garagenmusik aktiviert</translation>
    </message>
    <message>
        <source>Hangar Music Silence</source>
        <translation>Garagenmusik stumm</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Eigene Garagenmusik</translation>
    </message>
    <message>
        <source>This is the Music that will be played after a match if you see the combat report.</source>
        <translation>Diese Musik wird nach einem Gefecht gespielt, wenn du die Gefechtsergebnisse siehst.</translation>
    </message>
    <message>
        <source>Hangar BattleResult Music</source>
        <translation>Musik zu den Gefechtsergebnissen</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Wenn nicht angehakt, ist die VELTRAM-Musik zu den Gefechtsergebnissen aus. Sie kommt dann aus den Garageneinstellungen im Ordner „arena_defs“ oder „hangar_defs“.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Battle Result Music Enabled</source>
        <translation>VELTRAM-Musik zu den Gefechtsergebnissen aktiviert</translation>
    </message>
    <message>
        <source>Hangar Battle Result Music Off</source>
        <translation>Musik zu den Gefechtsergebnissen aus</translation>
    </message>
    <message>
        <source>Select your Lobby Ambiente. WoT Original Lobby Ambiente differs between Standard / Premium style.</source>
        <translation>Wähle dein Garagen-Ambiente. Das originale WoT-Garagen-Ambiente unterscheidet sich zwischen Standard- und Premium-Garage.</translation>
    </message>
    <message>
        <source>Hangar Ambient Sound</source>
        <translation>Garagen-Ambiente</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Wenn nicht angehakt, ist das VELTRAM-Garagen-Ambiente aus. Das Ambiente kommt dann aus den Garageneinstellungen im Ordner „arena_defs“ oder „hangar_defs“.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Ambient Enabled</source>
        <translation>VELTRAM-Garagen-Ambiente aktiviert</translation>
    </message>
    <message>
        <source>Ambiente Off</source>
        <translation>Ambiente aus</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Ambient</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Eigenes Garagen-Ambiente</translation>
    </message>
    <message>
        <source>Show Camouflage on your Tank.</source>
        <translation>Zeigt die Tarnung auf deinem Panzer.</translation>
    </message>
    <message>
        <source>Tank Camo in Hangar</source>
        <translation>Panzertarnung in der Garage</translation>
    </message>
    <message>
        <source>Camouflage Override</source>
        <translation>Tarnung überschreiben</translation>
    </message>
    <message>
        <source>If checked, Tank Camouflage read setting from Hangar settings.</source>
        <translation>Wenn angehakt, richtet sich die Panzertarnung nach den Garageneinstellungen.</translation>
    </message>
    <message>
        <source>Override Tank Camouflage from Hangar Settings</source>
        <translation>Panzertarnung aus den Garageneinstellungen</translation>
    </message>
    <message>
        <source>[Default] Last used</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[Default] Zuletzt verwendet</translation>
    </message>
    <message>
        <source>Summer only</source>
        <translation>Nur Sommer</translation>
    </message>
    <message>
        <source>Winter only</source>
        <translation>Nur Winter</translation>
    </message>
    <message>
        <source>Desert only</source>
        <translation>Nur Wüste</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>This settings only for user, they know what they do. Show the hint of the expert settings, for detailed Informations.</source>
        <translation>Nutze diese Einstellungen nur, wenn du weißt, was du tust. Die Hinweise der Experteneinstellungen erklären sie genau.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Experteneinstellungen</translation>
    </message>
    <message>
        <source>Activate Expert Audio Settings</source>
        <translation>Experten-Audioeinstellungen einschalten</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; all audio settings (light green) will be ignored. You MUST use own audio settings in &quot;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&quot;. Use this option only, if you know what you are doing.</source>
        <translation>Wenn „Aktiviert“ angehakt ist, werden alle Audioeinstellungen (hellgrün) ignoriert. Du MUSST eigene Audioeinstellungen in „.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml“ verwenden. Nutze diese Option nur, wenn du weißt, was du tust.</translation>
    </message>
    <message>
        <source>Expert Audio Settings Enabled</source>
        <translation>Experten-Audioeinstellungen aktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Activate Debug Mode</source>
        <translation>Debug-Modus einschalten</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; many infos will be written in python.log file. Use this option only for solving game crashes or testing purposed. Otherwise it could spam your log files.</source>
        <translation>Wenn „Aktiviert“ angehakt ist, werden viele Angaben in die Datei python.log geschrieben. Nutze diese Option nur, um Spielabstürze zu untersuchen oder zum Testen. Sonst können deine Log-Dateien sehr groß werden.</translation>
    </message>
    <message>
        <source>Debug Mode Enabled</source>
        <translation>Debug-Modus aktiviert</translation>
    </message>
    <message>
        <source>What kind of combat music should be played.</source>
        <translation>Welche Gefechtsmusik gespielt werden soll.</translation>
    </message>
    <message>
        <source>Battle Music</source>
        <translation>Gefechtsmusik</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings.</source>
        <translation>Wenn nicht angehakt, ist die VELTRAM-Gefechtsmusik aus. Die Gefechtsmusik kommt dann aus den Karteneinstellungen.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Music Enabled</source>
        <translation>VELTRAM-Gefechtsmusik aktiviert</translation>
    </message>
    <message>
        <source>Battle Music Silence</source>
        <translation>Gefechtsmusik stumm</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Battle Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Eigene Gefechtsmusik</translation>
    </message>
    <message>
        <source>What kind of music in preload phase should be played.</source>
        <translation>Welche Musik im Ladebildschirm gespielt werden soll.</translation>
    </message>
    <message>
        <source>Battle Loading Music</source>
        <translation>Musik im Ladebildschirm</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Loading Music is disabled. Battle Loading Music load from Map settings.</source>
        <translation>Wenn nicht angehakt, ist die VELTRAM-Musik im Ladebildschirm aus. Sie kommt dann aus den Karteneinstellungen.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Loading Music Enabled</source>
        <translation>VELTRAM-Musik im Ladebildschirm aktiviert</translation>
    </message>
    <message>
        <source>Sound played when reloading gun.</source>
        <translation>Sound beim Nachladen des Geschützes.</translation>
    </message>
    <message>
        <source>Gun Reload Sound</source>
        <translation>Nachlade-Sound</translation>
    </message>
    <message>
        <source>[DEFAULT] Reload SFX Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Nachlade-Effekt</translation>
    </message>
    <message>
        <source>English Voice</source>
        <translation>Englische Stimme</translation>
    </message>
    <message>
        <source>German Voice</source>
        <translation>Deutsche Stimme</translation>
    </message>
    <message>
        <source>Russian Voice </source>
        <translation>Russische Stimme</translation>
    </message>
    <message>
        <source>Original WoT Sound</source>
        <translation>Originaler WoT-Sound</translation>
    </message>
    <message>
        <source>Sound played when enemy sighted.</source>
        <translation>Sound, wenn ein Gegner entdeckt wird.</translation>
    </message>
    <message>
        <source>Enemy Sighted Sound</source>
        <translation>Sound „Gegner entdeckt“</translation>
    </message>
    <message>
        <source>[DEFAULT] WoT Beep Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] WoT-Piepton</translation>
    </message>
    <message>
        <source>German  Voice</source>
        <translation>Deutsche Stimme</translation>
    </message>
    <message>
        <source>Russian Voice</source>
        <translation>Russische Stimme</translation>
    </message>
    <message>
        <source>Type of the siren if the enemy team captures the ally base.</source>
        <translation>Art der Sirene, wenn das gegnerische Team die eigene Basis erobert.</translation>
    </message>
    <message>
        <source>Ally Base Capture Siren</source>
        <translation>Sirene: Eigene Basis wird erobert</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Original WoT Siren</source>
        <translation>Originale WoT-Sirene</translation>
    </message>
    <message>
        <source>Pulse Sound</source>
        <translation>Puls-Sound</translation>
    </message>
    <message>
        <source>Sound played when Sixth Sense activated.</source>
        <translation>Sound, wenn der Sechste Sinn auslöst.</translation>
    </message>
    <message>
        <source>Sixth Sense Sound</source>
        <translation>Sound des Sechsten Sinns</translation>
    </message>
    <message>
        <source>Off [WG Settings]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Aus [WG Settings]</translation>
    </message>
    <message>
        <source>[DEFAULT] Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Timer [PHASE]</translation>
    </message>
    <message>
        <source>English Speak</source>
        <translation>Englische Ansage</translation>
    </message>
    <message>
        <source>German  Speak</source>
        <translation>Deutsche Ansage</translation>
    </message>
    <message>
        <source>Russian Speak</source>
        <translation>Russische Ansage</translation>
    </message>
    <message>
        <source>Timer   [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Timer [CLOCK]</translation>
    </message>
    <message>
        <source>English + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Englisch + Timer [PHASE]</translation>
    </message>
    <message>
        <source>German  + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Deutsch + Timer [PHASE]</translation>
    </message>
    <message>
        <source>Russian + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Russisch + Timer [PHASE]</translation>
    </message>
    <message>
        <source>English + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Englisch + Timer [CLOCK]</translation>
    </message>
    <message>
        <source>German  + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Deutsch + Timer [CLOCK]</translation>
    </message>
    <message>
        <source>Russian + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Russisch + Timer [CLOCK]</translation>
    </message>
    <message>
        <source>English + Display Timer</source>
        <translation>Englisch + Timer-Anzeige</translation>
    </message>
    <message>
        <source>German  + Display Timer</source>
        <translation>Deutsch + Timer-Anzeige</translation>
    </message>
    <message>
        <source>Russian + Display Timer</source>
        <translation>Russisch + Timer-Anzeige</translation>
    </message>
    <message>
        <source>Type of the siren if the ally team captures the enemy base.</source>
        <translation>Art der Sirene, wenn das eigene Team die gegnerische Basis erobert.</translation>
    </message>
    <message>
        <source>Enemy Base Capture Siren</source>
        <translation>Sirene: Gegnerische Basis wird erobert</translation>
    </message>
    <message>
        <source>[DEFAULT] Off</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Aus</translation>
    </message>
    <message>
        <source>Duration of the SixthSense Indicator</source>
        <translation>Wie lange die Anzeige des Sechsten Sinns zu sehen ist</translation>
    </message>
    <message>
        <source>Sixth Sense Duration</source>
        <translation>Dauer des Sechsten Sinns</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 s</translation>
    </message>
    <message>
        <source>2 sec [WG default]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>2 s [WG default]</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 s</translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation>4 s</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 s</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6 s</translation>
    </message>
    <message>
        <source>7 sec</source>
        <translation>7 s</translation>
    </message>
    <message>
        <source>8 sec</source>
        <translation>8 s</translation>
    </message>
    <message>
        <source>9 sec</source>
        <translation>9 s</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 s</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 personal messages and replies voices sound</source>
        <translation>Optionen für die Stimmen der Gefechtskommunikation 2.0: persönliche Nachrichten und Antworten</translation>
    </message>
    <message>
        <source>InBattleChat Voice Sound</source>
        <translation>Stimmen im Gefechtschat</translation>
    </message>
    <message>
        <source>[OFF] Disable voices</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Stimmen aus</translation>
    </message>
    <message>
        <source>Acoustic signal before combat ends. 
Differs between: 5min, 3min, 1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you will use Pellmors UT Anouncer set Battletimer to &quot;OFF&quot;.</source>
        <translation>Akustisches Signal vor dem Ende des Gefechts.
Unterscheidet: 5 min, 3 min, 1 min, 30 s, 5 s. Nicht mit Pellmors UT Anouncer kompatibel. Wenn du Pellmors UT Anouncer nutzt, stelle den Gefechtstimer auf „Aus“.</translation>
    </message>
    <message>
        <source>Battletimer</source>
        <translation>Gefechtstimer</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Englisch</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Deutsch</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russisch</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 &quot;Ping&quot; sound</source>
        <translation>Optionen für den „Ping“-Sound der Gefechtskommunikation 2.0</translation>
    </message>
    <message>
        <source>In Battle Chat FX (Ping) Sound</source>
        <translation>Ping-Sound im Gefechtschat</translation>
    </message>
    <message>
        <source>[OFF] Disable all pings</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Alle Pings aus</translation>
    </message>
    <message>
        <source>[OLD WG] Old WoT befor 1.10</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OLD WG] Altes WoT vor 1.10</translation>
    </message>
    <message>
        <source>Plays a sound when tank is burning.</source>
        <translation>Spielt einen Sound, wenn der Panzer brennt.</translation>
    </message>
    <message>
        <source>Fire Alert</source>
        <translation>Feueralarm</translation>
    </message>
    <message>
        <source>Beep Sound</source>
        <translation>Piepton</translation>
    </message>
    <message>
        <source>[CUSTOM] (CDP Path in FMOD)</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] (CDP-Pfad in FMOD)</translation>
    </message>
    <message>
        <source>If checked, VELTRAM Battle Ambient is enabled.</source>
        <translation>Wenn angehakt, ist das VELTRAM-Gefechtsambiente aktiviert.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Ambient  (Battlegroundsound) Enabled</source>
        <translation>VELTRAM-Gefechtsambiente (Schlachtfeldgeräusche) aktiviert</translation>
    </message>
    <message>
        <source>If checked, in Battle Music and Battle Ambient Sound Set -6db</source>
        <translation>Wenn angehakt, werden Gefechtsmusik und Gefechtsambiente um 6 dB leiser</translation>
    </message>
    <message>
        <source>Battle: Lower Sound in Snipermode Enabled</source>
        <translation>Gefecht: leiser im Scharfschützenmodus</translation>
    </message>
    <message>
        <source>Enable or Disable BaseCapture Siren Modul</source>
        <translation>Schaltet das Sirenen-Modul bei Basiseroberung ein oder aus</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod</source>
        <translation>Basiseroberungs-Sirene</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod Enabled</source>
        <translation>Basiseroberungs-Sirene aktiviert</translation>
    </message>
    <message>
        <source>Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)</source>
        <translation>Schaltet den MP3-Sound ein oder aus (die MP3-Datei muss nach res/audioww kopiert werden)</translation>
    </message>
    <message>
        <source>CustomMP3</source>
        <translation>CustomMP3</translation>
    </message>
    <message>
        <source>CustomMP3 Enabled</source>
        <translation>CustomMP3 aktiviert</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</source>
        <translation>Schaltet das eigene Symbol des Sechsten Sinns ein oder aus (sixthsense.png muss nach res_mods/0.9.20.0/scripts/client/gui/mods/veltram kopiert werden)</translation>
    </message>
    <message>
        <source>CustomIcon</source>
        <translation>CustomIcon</translation>
    </message>
    <message>
        <source>CustomIcon Enabled</source>
        <translation>CustomIcon aktiviert</translation>
    </message>
    <message>
        <source>If checked, Camouflage will be erased from all tank in battle.</source>
        <translation>Wenn angehakt, wird im Gefecht die Tarnung von allen Panzern entfernt.</translation>
    </message>
    <message>
        <source>Battle Camo Remover</source>
        <translation>Tarnung im Gefecht entfernen</translation>
    </message>
    <message>
        <source>Erase Camouflage in Battle</source>
        <translation>Tarnung im Gefecht entfernen</translation>
    </message>
    <message>
        <source>If checked, Paints will be erased from all tank in battle.</source>
        <translation>Wenn angehakt, wird im Gefecht die Lackierung von allen Panzern entfernt.</translation>
    </message>
    <message>
        <source>Battle Paint Remover</source>
        <translation>Lackierung im Gefecht entfernen</translation>
    </message>
    <message>
        <source>Erase Paint in Battle</source>
        <translation>Lackierung im Gefecht entfernen</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; Clan Logos will be erased from tank in hangar / battle.</source>
        <translation>Wenn „Aktiviert“ angehakt ist, werden Clan-Embleme in Garage und Gefecht von den Panzern entfernt.</translation>
    </message>
    <message>
        <source>Clan Logo Remover</source>
        <translation>Clan-Embleme entfernen</translation>
    </message>
    <message>
        <source>Erase Clan Logos from Tank</source>
        <translation>Clan-Embleme vom Panzer entfernen</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; ALL Decals (Clan Logos / National Decal / Custom Inscriptions) will be erased from tank in hangar / battle.</source>
        <translation>Wenn „Aktiviert“ angehakt ist, werden ALLE Embleme (Clan-Embleme, Nationalembleme, eigene Inschriften) in Garage und Gefecht von den Panzern entfernt.</translation>
    </message>
    <message>
        <source>Decal Remover</source>
        <translation>Embleme entfernen</translation>
    </message>
    <message>
        <source>Erase Decals from Tank</source>
        <translation>Embleme vom Panzer entfernen</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM GUI Button/Carousell Sound</source>
        <translation>Schaltet den VELTRAM-Sound für Schaltflächen und Panzerkarussell ein oder aus</translation>
    </message>
    <message>
        <source>GUI Button Sound</source>
        <translation>Schaltflächen-Sound</translation>
    </message>
    <message>
        <source>Show Tarnwick Customization Hangar by default</source>
        <translation>Zeigt die Tarnwick-Exterieur-Garage als Standard</translation>
    </message>
    <message>
        <source>Show Customization Hangar</source>
        <translation>Exterieur-Garage anzeigen</translation>
    </message>
    <message>
        <source>Enable or Disable RED Button Sound for Login and Fightbutton</source>
        <translation>Schaltet den Sound der roten Schaltfläche für Anmeldung und „Gefecht!“ ein oder aus</translation>
    </message>
    <message>
        <source>RED Button Sound</source>
        <translation>Sound der roten Schaltfläche</translation>
    </message>
    <message>
        <source>Custom Hangars</source>
        <translation>Eigene Garagen</translation>
    </message>
    <message>
        <source>Homepage of Tarnwick Hangars.</source>
        <translation>Homepage von Tarnwick Hangars.</translation>
    </message>
    <message>
        <source>VELTRAM Homepage</source>
        <translation>VELTRAM-Homepage</translation>
    </message>
    <message>
        <source>VELTRAM Homepage. You can download here all updates and addons.</source>
        <translation>VELTRAM-Homepage. Hier kannst du alle Updates und Add-ons herunterladen.</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Spenden</translation>
    </message>
    <message>
        <source>You can donate us, if you like this mod.</source>
        <translation>Wenn dir dieser Mod gefällt, kannst du uns etwas spenden.</translation>
    </message>
    <message>
        <source>Enable or Disable  Sound when Ribbon Panel Show/UnShow</source>
        <translation>Schaltet den Sound beim Ein- und Ausblenden der Bänderleiste ein oder aus</translation>
    </message>
    <message>
        <source>Ribbon Panel Sound</source>
        <translation>Sound der Bänderleiste</translation>
    </message>
    <message>
        <source>Plays a sound like a bell if you make a critical hit (Gun / Treads) on an enemy tank.</source>
        <translation>Spielt einen Glockenton, wenn du einem gegnerischen Panzer einen kritischen Treffer (Geschütz / Ketten) zufügst.</translation>
    </message>
    <message>
        <source>Critical Hit Bell Enabled</source>
        <translation>Glocke bei kritischem Treffer aktiviert</translation>
    </message>
    <message>
        <source>Enable or Disable Sound when Ally killed from Enemy</source>
        <translation>Schaltet den Sound ein oder aus, wenn ein Verbündeter von einem Gegner zerstört wird</translation>
    </message>
    <message>
        <source>Ally killed by Enemy Sound</source>
        <translation>Sound: Verbündeter zerstört</translation>
    </message>
    <message>
        <source>Plays a sound when Ammo Bay is critical.</source>
        <translation>Spielt einen Sound, wenn das Munitionslager beschädigt ist.</translation>
    </message>
    <message>
        <source>Critical Ammo Bay</source>
        <translation>Munitionslager beschädigt</translation>
    </message>
    <message>
        <source>Sound played when gun full focused.</source>
        <translation>Sound, wenn das Geschütz voll eingezielt ist.</translation>
    </message>
    <message>
        <source>Sight Convergence Sound</source>
        <translation>Sound bei voller Zielerfassung</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM Sound for activate Equipment in Battle</source>
        <extracomment>Consumables, as the game calls them (repair kit, first aid kit, fire extinguisher), not equipment.</extracomment>
        <translation>Schaltet den VELTRAM-Sound beim Einsatz von Verbrauchsmaterial im Gefecht ein oder aus</translation>
    </message>
    <message>
        <source>Battle Equipment Sound</source>
        <extracomment>The sound when the player uses a consumable in battle (repair kit, first aid kit, fire extinguisher). The game calls these consumables, not equipment: use the game&apos;s word for consumables.</extracomment>
        <translation>Sound für Verbrauchsmaterial im Gefecht</translation>
    </message>
    <message>
        <source>No SOUNDBANK for Music found. Function disabled</source>
        <translation>Keine SOUNDBANK für Musik gefunden. Funktion deaktiviert</translation>
    </message>
    <message>
        <source>Engine Sounds Mod Available</source>
        <translation>Motor-Sounds-Mod verfügbar</translation>
    </message>
    <message>
        <source>Gun Sounds Mod Available</source>
        <translation>Geschütz-Sounds-Mod verfügbar</translation>
    </message>
    <message>
        <source>Hit Sounds Mod Available</source>
        <translation>Treffer-Sounds-Mod verfügbar</translation>
    </message>
    <message>
        <source>IngameVoice Sound Mod Available</source>
        <translation>Stimmen-Sound-Mod verfügbar</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to %1scripts/client/gui/mods/veltram)</source>
        <extracomment>%1 is the game&apos;s res_mods folder, ending in a slash.</extracomment>
        <translation>Schaltet das eigene Symbol des Sechsten Sinns ein oder aus (sixthsense.png muss nach %1scripts/client/gui/mods/veltram kopiert werden)</translation>
    </message>
    <message>
        <source>Another program changed this file after this window opened:

%1

Overwrite it with the settings shown here?</source>
        <translation>Ein anderes Programm hat diese Datei geändert, nachdem dieses Fenster geöffnet wurde:

%1

Mit den hier gezeigten Einstellungen überschreiben?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Überschreiben</translation>
    </message>
</context>
<context>
    <name>veltram::CopyWorker</name>
    <message>
        <source>Copying %1/%2</source>
        <extracomment>%1 is a folder below res_mods, %2 a file in it.</extracomment>
        <translation>Kopiere %1/%2</translation>
    </message>
</context>
<context>
    <name>veltram::GameUpdate</name>
    <message>
        <source>The game was updated from version %1 to version %2, and the settings for %2 differ from your choices in %1.

Bring your choices from %1 into %2?</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Das Spiel wurde von Version %1 auf Version %2 aktualisiert, und die Einstellungen für %2 weichen von deiner Auswahl in %1 ab.

Deine Auswahl aus %1 in %2 übernehmen?</translation>
    </message>
    <message>
        <source>Bring my choices</source>
        <extracomment>A button: the earlier version&apos;s choices replace those that the window shows.</extracomment>
        <translation>Meine Auswahl übernehmen</translation>
    </message>
    <message>
        <source>Keep these</source>
        <extracomment>A button: the window keeps the settings that it shows, those of the new version.</extracomment>
        <translation>Diese behalten</translation>
    </message>
    <message>
        <source>Your settings were found in the folder of version %1. Install Veltram for the new version %2 first.</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Deine Einstellungen liegen im Ordner der Version %1. Installiere Veltram zuerst für die neue Version %2.</translation>
    </message>
</context>
<context>
    <name>veltram::MessageBox</name>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>veltram::Pictures</name>
    <message>
        <source>Sound Mod Settings  -  Nations Edition</source>
        <extracomment>On the banner of the mod&apos;s edition with the nations&apos; flags, under VELTRAM; &quot;Nations Edition&quot; is the edition&apos;s name. At most about 336 px at 18 px bold.</extracomment>
        <translation>Sound-Mod-Einstellungen  -  Nations Edition</translation>
    </message>
    <message>
        <source>Sound Mod Settings</source>
        <extracomment>On the main window&apos;s banner, under VELTRAM. At most about 560 px at 18 px bold.</extracomment>
        <translation>Sound-Mod-Einstellungen</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Motor-Sounds</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Geschütz-Sounds</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Treffer-Sounds</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Stimmen im Spiel</translation>
    </message>
    <message>
        <source>custom hangars</source>
        <extracomment>Small, in lower case, on the button to the custom hangars&apos; page, under HANGARS.</extracomment>
        <translation>eigene Garagen</translation>
    </message>
    <message>
        <source>homepage</source>
        <extracomment>Small, in lower case, on the button to the mod&apos;s homepage, under VELTRAM.</extracomment>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>support the mod</source>
        <extracomment>Small, in lower case, on the button to the donation page, under DONATE.</extracomment>
        <translation>Mod unterstützen</translation>
    </message>
</context>
<context>
    <name>veltram::Program</name>
    <message>
        <source>Select your World of Tanks directory!</source>
        <translation>Wähle deinen World-of-Tanks-Ordner!</translation>
    </message>
    <message>
        <source>World of Tanks directory</source>
        <extracomment>What could not be loaded, shown after &quot;Couldn&apos;t load:&quot;.</extracomment>
        <translation>World-of-Tanks-Ordner</translation>
    </message>
    <message>
        <source>res_mods path in paths.xml</source>
        <extracomment>What could not be loaded; res_mods and paths.xml are the game&apos;s own names.</extracomment>
        <translation>res_mods-Pfad in paths.xml</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Couldn&apos;t load: %1
Execution stopped!</source>
        <extracomment>%1 is a folder, a file or an element of the settings file.</extracomment>
        <translation>Konnte nicht geladen werden: %1
Ausführung abgebrochen!</translation>
    </message>
</context>
<context>
    <name>veltram::SettingsDocument</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason: a sentence of ours that ends in a full stop, or the system&apos;s own words.</extracomment>
        <translation>%1 kann nicht gespeichert werden: %2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>Die Datei ist schreibgeschützt.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is in use by another program. Close that program and save again.</source>
        <translation>%1 kann nicht gespeichert werden: Die Datei wird von einem anderen Programm verwendet. Schließe das andere Programm und speichere erneut.</translation>
    </message>
    <message>
        <source>Cannot save %1: the folder %2 is read-only.</source>
        <translation>%1 kann nicht gespeichert werden: Der Ordner %2 ist schreibgeschützt.</translation>
    </message>
</context>
</TS>
