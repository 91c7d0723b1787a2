<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>ClientQuestion</name>
    <message>
        <source>Choose the game whose Veltram settings you want to edit:</source>
        <translation>Wybierz grę, której ustawienia Veltram chcesz edytować:</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Inny folder…</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>How a screen reader reads one client: what it is, then its folder.</extracomment>
        <translation>%1, w %2</translation>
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
        <translation>Test ogólny</translation>
    </message>
    <message>
        <source>Public Test</source>
        <extracomment>Lesta&apos;s public test server of the game.</extracomment>
        <translation>Test publiczny</translation>
    </message>
    <message>
        <source>Supertest</source>
        <extracomment>The closed test server of the game.</extracomment>
        <translation>Supertest</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <extracomment>The sandbox test server of the game.</extracomment>
        <translation>Piaskownica</translation>
    </message>
    <message>
        <source>Veltram installed</source>
        <translation>Veltram zainstalowany</translation>
    </message>
    <message>
        <source>Veltram not installed</source>
        <translation>Veltram niezainstalowany</translation>
    </message>
</context>
<context>
    <name>TFcopy</name>
    <message>
        <source>Copying Files</source>
        <translation>Kopiowanie plików</translation>
    </message>
    <message>
        <source>Configuring your WoT &quot;res_mods&quot; folder, for using
audio mods. Copying some needed files
from the &quot;res&quot; folder to your &quot;res_mods&quot; folder.

Please wait ...</source>
        <translation>Przygotowywanie folderu WoT „res_mods” do modów
dźwiękowych. Kopiowanie potrzebnych plików
z folderu „res” do twojego folderu „res_mods”.

Proszę czekać…</translation>
    </message>
</context>
<context>
    <name>TFwarning</name>
    <message>
        <source>XVM Warning</source>
        <translation>Ostrzeżenie XVM</translation>
    </message>
    <message>
        <source>!!! XVM Detected !!!</source>
        <translation>!!! Wykryto XVM !!!</translation>
    </message>
    <message>
        <source>Please deactivated the XVM Sounds in your config</source>
        <translation>Wyłącz dźwięki XVM w swojej konfiguracji</translation>
    </message>
    <message>
        <source>Please deactivated:
&quot;XVM SixthSenseIcon&quot; in your XVM config
or
deactivated &quot;CustomIcon&quot;</source>
        <translation>Wyłącz:
„XVM SixthSenseIcon” w konfiguracji XVM
lub
„CustomIcon”</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>About</source>
        <translation>O modzie</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Autorzy:</translation>
    </message>
    <message>
        <source>Mod Name:</source>
        <translation>Nazwa moda:</translation>
    </message>
    <message>
        <source>Mod Version:</source>
        <translation>Wersja moda:</translation>
    </message>
    <message>
        <source>Needed WoT Version:</source>
        <translation>Wymagana wersja WoT:</translation>
    </message>
    <message>
        <source>WoT Client Version:</source>
        <translation>Wersja klienta WoT:</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WoT Client.</source>
        <translation>Nie znaleziono klienta WoT.</translation>
    </message>
    <message>
        <source>Last Change:</source>
        <translation>Ostatnia zmiana:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Veltram brings new sounds to World of Tanks: hangar and battle music, ambient sounds, gun, engine and hit sounds, crew voices, alerts and interface sounds.
Every part can be switched on or off here; your choices are saved in VELTRAM.xml in your res_mods folder.

Credits:
Sound design and mixing: the Veltram Sound Team
Hangar ambience recordings: the Veltram field recording crew
Testing: the Veltram community testers
Thanks to everyone who sent recordings, bug reports and ideas.</source>
        <translation>Veltram wnosi do World of Tanks nowe dźwięki: muzykę w garażu i w bitwie, dźwięki otoczenia, dźwięki dział, silników i trafień, głosy załogi, ostrzeżenia i dźwięki interfejsu.
Każdą część można tu włączyć lub wyłączyć; twoje wybory są zapisywane w VELTRAM.xml w folderze res_mods.

Podziękowania:
Projekt i miks dźwięku: Veltram Sound Team
Nagrania otoczenia garażu: ekipa nagrań terenowych Veltram
Testy: testerzy ze społeczności Veltram
Dziękujemy wszystkim, którzy przysłali nagrania, zgłoszenia błędów i pomysły.</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Lista zmian</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Banner</source>
        <translation>Baner</translation>
    </message>
    <message>
        <source>VELTRAM logo</source>
        <translation>Logo VELTRAM</translation>
    </message>
    <message>
        <source>Close without saving.</source>
        <translation>Zamknij bez zapisywania.</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Anuluj i zamknij</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Pomoc i informacje</translation>
    </message>
    <message>
        <source>Help and Information.</source>
        <translation>Pomoc i informacje.</translation>
    </message>
    <message>
        <source>Close with saving.</source>
        <translation>Zamknij z zapisaniem.</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Zapisz i zamknij</translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation>Dostępne mody:</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <translation>Dźwięki silników</translation>
    </message>
    <message>
        <source>Engine Sounds Mod NOT Available</source>
        <translation>Mod dźwięków silników NIEDOSTĘPNY</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <translation>Dźwięki dział</translation>
    </message>
    <message>
        <source>Gun Sounds Mod NOT Available</source>
        <translation>Mod dźwięków dział NIEDOSTĘPNY</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <translation>Dźwięki trafień</translation>
    </message>
    <message>
        <source>Hit Sounds Mod NOT Available</source>
        <translation>Mod dźwięków trafień NIEDOSTĘPNY</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <translation>Głosy w grze</translation>
    </message>
    <message>
        <source>IngameVoices Sound Mod NOT Available</source>
        <translation>Mod głosów NIEDOSTĘPNY</translation>
    </message>
    <message>
        <source>Select your Lobby Music. WoT Original Lobby Music differs between Standard / Premium style.</source>
        <translation>Wybierz muzykę w garażu. Oryginalna muzyka WoT różni się w garażu standardowym i premium.</translation>
    </message>
    <message>
        <source>Hangar Music</source>
        <translation>Muzyka w garażu</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Gdy odznaczone, muzyka garażu VELTRAM jest wyłączona. Muzyka garażu pochodzi wtedy z ustawień garażu, z folderu „arena_defs” lub „hangar_defs”.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Music Enabled</source>
        <translation>Muzyka garażu VELTRAM włączona</translation>
    </message>
    <message>
        <source>Hangar Music Silence</source>
        <translation>Garaż bez muzyki</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Własna muzyka garażu</translation>
    </message>
    <message>
        <source>This is the Music that will be played after a match if you see the combat report.</source>
        <translation>Ta muzyka gra po bitwie, gdy oglądasz wyniki bitwy.</translation>
    </message>
    <message>
        <source>Hangar BattleResult Music</source>
        <translation>Muzyka wyników bitwy</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Gdy odznaczone, muzyka wyników bitwy VELTRAM jest wyłączona. Pochodzi wtedy z ustawień garażu, z folderu „arena_defs” lub „hangar_defs”.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Battle Result Music Enabled</source>
        <translation>Muzyka wyników bitwy VELTRAM włączona</translation>
    </message>
    <message>
        <source>Hangar Battle Result Music Off</source>
        <translation>Muzyka wyników bitwy wyłączona</translation>
    </message>
    <message>
        <source>Select your Lobby Ambiente. WoT Original Lobby Ambiente differs between Standard / Premium style.</source>
        <translation>Wybierz dźwięki otoczenia w garażu. Oryginalne dźwięki WoT różnią się w garażu standardowym i premium.</translation>
    </message>
    <message>
        <source>Hangar Ambient Sound</source>
        <translation>Dźwięki otoczenia w garażu</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Gdy odznaczone, dźwięki otoczenia garażu VELTRAM są wyłączone. Pochodzą wtedy z ustawień garażu, z folderu „arena_defs” lub „hangar_defs”.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Ambient Enabled</source>
        <translation>Dźwięki otoczenia garażu VELTRAM włączone</translation>
    </message>
    <message>
        <source>Ambiente Off</source>
        <translation>Bez dźwięków otoczenia</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Ambient</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Własne dźwięki otoczenia garażu</translation>
    </message>
    <message>
        <source>Show Camouflage on your Tank.</source>
        <translation>Pokazuje kamuflaż na twoim czołgu.</translation>
    </message>
    <message>
        <source>Tank Camo in Hangar</source>
        <translation>Kamuflaż czołgu w garażu</translation>
    </message>
    <message>
        <source>Camouflage Override</source>
        <translation>Zastąp kamuflaż</translation>
    </message>
    <message>
        <source>If checked, Tank Camouflage read setting from Hangar settings.</source>
        <translation>Gdy zaznaczone, kamuflaż czołgu wynika z ustawień garażu.</translation>
    </message>
    <message>
        <source>Override Tank Camouflage from Hangar Settings</source>
        <translation>Kamuflaż czołgu z ustawień garażu</translation>
    </message>
    <message>
        <source>[Default] Last used</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[Default] Ostatnio użyty</translation>
    </message>
    <message>
        <source>Summer only</source>
        <translation>Tylko letni</translation>
    </message>
    <message>
        <source>Winter only</source>
        <translation>Tylko zimowy</translation>
    </message>
    <message>
        <source>Desert only</source>
        <translation>Tylko pustynny</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Losowy</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>This settings only for user, they know what they do. Show the hint of the expert settings, for detailed Informations.</source>
        <translation>Te ustawienia są tylko dla tych, którzy wiedzą, co robią. Podpowiedzi ustawień zaawansowanych opisują je dokładnie.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Activate Expert Audio Settings</source>
        <translation>Włącz zaawansowane ustawienia dźwięku</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; all audio settings (light green) will be ignored. You MUST use own audio settings in &quot;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&quot;. Use this option only, if you know what you are doing.</source>
        <translation>Gdy zaznaczono „Włączone”, wszystkie ustawienia dźwięku (jasnozielone) są pomijane. MUSISZ użyć własnych ustawień dźwięku w „.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml”. Używaj tej opcji tylko, jeśli wiesz, co robisz.</translation>
    </message>
    <message>
        <source>Expert Audio Settings Enabled</source>
        <translation>Zaawansowane ustawienia dźwięku włączone</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Włączone</translation>
    </message>
    <message>
        <source>Activate Debug Mode</source>
        <translation>Włącz tryb debugowania</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; many infos will be written in python.log file. Use this option only for solving game crashes or testing purposed. Otherwise it could spam your log files.</source>
        <translation>Gdy zaznaczono „Włączone”, do pliku python.log trafia wiele informacji. Używaj tej opcji tylko do szukania przyczyn awarii gry lub do testów. W przeciwnym razie pliki dziennika mocno urosną.</translation>
    </message>
    <message>
        <source>Debug Mode Enabled</source>
        <translation>Tryb debugowania włączony</translation>
    </message>
    <message>
        <source>What kind of combat music should be played.</source>
        <translation>Jaka muzyka ma grać w bitwie.</translation>
    </message>
    <message>
        <source>Battle Music</source>
        <translation>Muzyka w bitwie</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings.</source>
        <translation>Gdy odznaczone, muzyka bitewna VELTRAM jest wyłączona. Muzyka w bitwie pochodzi wtedy z ustawień mapy.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Music Enabled</source>
        <translation>Muzyka bitewna VELTRAM włączona</translation>
    </message>
    <message>
        <source>Battle Music Silence</source>
        <translation>Bitwa bez muzyki</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Battle Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Własna muzyka bitewna</translation>
    </message>
    <message>
        <source>What kind of music in preload phase should be played.</source>
        <translation>Jaka muzyka ma grać na ekranie ładowania bitwy.</translation>
    </message>
    <message>
        <source>Battle Loading Music</source>
        <translation>Muzyka ekranu ładowania</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Loading Music is disabled. Battle Loading Music load from Map settings.</source>
        <translation>Gdy odznaczone, muzyka ekranu ładowania VELTRAM jest wyłączona. Pochodzi wtedy z ustawień mapy.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Loading Music Enabled</source>
        <translation>Muzyka ekranu ładowania VELTRAM włączona</translation>
    </message>
    <message>
        <source>Sound played when reloading gun.</source>
        <translation>Dźwięk przy przeładowaniu działa.</translation>
    </message>
    <message>
        <source>Gun Reload Sound</source>
        <translation>Dźwięk przeładowania</translation>
    </message>
    <message>
        <source>[DEFAULT] Reload SFX Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Efekt przeładowania</translation>
    </message>
    <message>
        <source>English Voice</source>
        <translation>Głos angielski</translation>
    </message>
    <message>
        <source>German Voice</source>
        <translation>Głos niemiecki</translation>
    </message>
    <message>
        <source>Russian Voice </source>
        <translation>Głos rosyjski</translation>
    </message>
    <message>
        <source>Original WoT Sound</source>
        <translation>Oryginalny dźwięk WoT</translation>
    </message>
    <message>
        <source>Sound played when enemy sighted.</source>
        <translation>Dźwięk przy wykryciu przeciwnika.</translation>
    </message>
    <message>
        <source>Enemy Sighted Sound</source>
        <translation>Dźwięk wykrycia przeciwnika</translation>
    </message>
    <message>
        <source>[DEFAULT] WoT Beep Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Sygnał WoT</translation>
    </message>
    <message>
        <source>German  Voice</source>
        <translation>Głos niemiecki</translation>
    </message>
    <message>
        <source>Russian Voice</source>
        <translation>Głos rosyjski</translation>
    </message>
    <message>
        <source>Type of the siren if the enemy team captures the ally base.</source>
        <translation>Rodzaj syreny, gdy drużyna przeciwnika przejmuje naszą bazę.</translation>
    </message>
    <message>
        <source>Ally Base Capture Siren</source>
        <translation>Syrena przejmowania naszej bazy</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Original WoT Siren</source>
        <translation>Oryginalna syrena WoT</translation>
    </message>
    <message>
        <source>Pulse Sound</source>
        <translation>Dźwięk pulsujący</translation>
    </message>
    <message>
        <source>Sound played when Sixth Sense activated.</source>
        <translation>Dźwięk po zadziałaniu szóstego zmysłu.</translation>
    </message>
    <message>
        <source>Sixth Sense Sound</source>
        <translation>Dźwięk szóstego zmysłu</translation>
    </message>
    <message>
        <source>Off [WG Settings]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Wył. [WG Settings]</translation>
    </message>
    <message>
        <source>[DEFAULT] Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Licznik [PHASE]</translation>
    </message>
    <message>
        <source>English Speak</source>
        <translation>Komunikat angielski</translation>
    </message>
    <message>
        <source>German  Speak</source>
        <translation>Komunikat niemiecki</translation>
    </message>
    <message>
        <source>Russian Speak</source>
        <translation>Komunikat rosyjski</translation>
    </message>
    <message>
        <source>Timer   [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Licznik [CLOCK]</translation>
    </message>
    <message>
        <source>English + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Angielski + licznik [PHASE]</translation>
    </message>
    <message>
        <source>German  + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Niemiecki + licznik [PHASE]</translation>
    </message>
    <message>
        <source>Russian + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Rosyjski + licznik [PHASE]</translation>
    </message>
    <message>
        <source>English + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Angielski + licznik [CLOCK]</translation>
    </message>
    <message>
        <source>German  + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Niemiecki + licznik [CLOCK]</translation>
    </message>
    <message>
        <source>Russian + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Rosyjski + licznik [CLOCK]</translation>
    </message>
    <message>
        <source>English + Display Timer</source>
        <translation>Angielski + licznik na ekranie</translation>
    </message>
    <message>
        <source>German  + Display Timer</source>
        <translation>Niemiecki + licznik na ekranie</translation>
    </message>
    <message>
        <source>Russian + Display Timer</source>
        <translation>Rosyjski + licznik na ekranie</translation>
    </message>
    <message>
        <source>Type of the siren if the ally team captures the enemy base.</source>
        <translation>Rodzaj syreny, gdy nasza drużyna przejmuje bazę przeciwnika.</translation>
    </message>
    <message>
        <source>Enemy Base Capture Siren</source>
        <translation>Syrena przejmowania bazy przeciwnika</translation>
    </message>
    <message>
        <source>[DEFAULT] Off</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Wył.</translation>
    </message>
    <message>
        <source>Duration of the SixthSense Indicator</source>
        <translation>Jak długo widać wskaźnik szóstego zmysłu</translation>
    </message>
    <message>
        <source>Sixth Sense Duration</source>
        <translation>Czas szóstego zmysłu</translation>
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
        <translation>Opcje głosów komunikacji bitewnej 2.0: wiadomości osobiste i odpowiedzi</translation>
    </message>
    <message>
        <source>InBattleChat Voice Sound</source>
        <translation>Głosy czatu bitewnego</translation>
    </message>
    <message>
        <source>[OFF] Disable voices</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Bez głosów</translation>
    </message>
    <message>
        <source>Acoustic signal before combat ends. 
Differs between: 5min, 3min, 1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you will use Pellmors UT Anouncer set Battletimer to &quot;OFF&quot;.</source>
        <translation>Sygnał dźwiękowy przed końcem bitwy.
Rozróżnia: 5 min, 3 min, 1 min, 30 s, 5 s. Niezgodny z Pellmors UT Anouncer. Jeśli używasz Pellmors UT Anouncer, ustaw licznik bitwy na „Wył.”.</translation>
    </message>
    <message>
        <source>Battletimer</source>
        <translation>Licznik bitwy</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Angielski</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Niemiecki</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rosyjski</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 &quot;Ping&quot; sound</source>
        <translation>Opcje dźwięku „ping” komunikacji bitewnej 2.0</translation>
    </message>
    <message>
        <source>In Battle Chat FX (Ping) Sound</source>
        <translation>Dźwięk pingu w czacie bitewnym</translation>
    </message>
    <message>
        <source>[OFF] Disable all pings</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Bez pingów</translation>
    </message>
    <message>
        <source>[OLD WG] Old WoT befor 1.10</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OLD WG] Stary WoT sprzed 1.10</translation>
    </message>
    <message>
        <source>Plays a sound when tank is burning.</source>
        <translation>Dźwięk, gdy czołg się pali.</translation>
    </message>
    <message>
        <source>Fire Alert</source>
        <translation>Alarm pożaru</translation>
    </message>
    <message>
        <source>Beep Sound</source>
        <translation>Sygnał dźwiękowy</translation>
    </message>
    <message>
        <source>[CUSTOM] (CDP Path in FMOD)</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] (ścieżka CDP w FMOD)</translation>
    </message>
    <message>
        <source>If checked, VELTRAM Battle Ambient is enabled.</source>
        <translation>Gdy zaznaczone, dźwięki otoczenia w bitwie VELTRAM są włączone.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Ambient  (Battlegroundsound) Enabled</source>
        <translation>Dźwięki otoczenia w bitwie VELTRAM (odgłosy pola bitwy) włączone</translation>
    </message>
    <message>
        <source>If checked, in Battle Music and Battle Ambient Sound Set -6db</source>
        <translation>Gdy zaznaczone, muzyka i dźwięki otoczenia w bitwie grają o 6 dB ciszej</translation>
    </message>
    <message>
        <source>Battle: Lower Sound in Snipermode Enabled</source>
        <translation>Bitwa: ciszej w trybie snajperskim</translation>
    </message>
    <message>
        <source>Enable or Disable BaseCapture Siren Modul</source>
        <translation>Włącza lub wyłącza moduł syreny przejmowania bazy</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod</source>
        <translation>Syrena przejmowania bazy</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod Enabled</source>
        <translation>Syrena przejmowania bazy włączona</translation>
    </message>
    <message>
        <source>Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)</source>
        <translation>Włącza lub wyłącza dźwięk MP3 (plik MP3 trzeba skopiować do res/audioww)</translation>
    </message>
    <message>
        <source>CustomMP3</source>
        <translation>CustomMP3</translation>
    </message>
    <message>
        <source>CustomMP3 Enabled</source>
        <translation>CustomMP3 włączony</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</source>
        <translation>Włącza lub wyłącza własną ikonę szóstego zmysłu (sixthsense.png trzeba skopiować do res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>CustomIcon</source>
        <translation>CustomIcon</translation>
    </message>
    <message>
        <source>CustomIcon Enabled</source>
        <translation>CustomIcon włączony</translation>
    </message>
    <message>
        <source>If checked, Camouflage will be erased from all tank in battle.</source>
        <translation>Gdy zaznaczone, w bitwie ze wszystkich czołgów znika kamuflaż.</translation>
    </message>
    <message>
        <source>Battle Camo Remover</source>
        <translation>Usuń kamuflaż w bitwie</translation>
    </message>
    <message>
        <source>Erase Camouflage in Battle</source>
        <translation>Usuń kamuflaż w bitwie</translation>
    </message>
    <message>
        <source>If checked, Paints will be erased from all tank in battle.</source>
        <translation>Gdy zaznaczone, w bitwie ze wszystkich czołgów znika malowanie.</translation>
    </message>
    <message>
        <source>Battle Paint Remover</source>
        <translation>Usuń malowanie w bitwie</translation>
    </message>
    <message>
        <source>Erase Paint in Battle</source>
        <translation>Usuń malowanie w bitwie</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; Clan Logos will be erased from tank in hangar / battle.</source>
        <translation>Gdy zaznaczono „Włączone”, emblematy klanowe znikają z czołgów w garażu i w bitwie.</translation>
    </message>
    <message>
        <source>Clan Logo Remover</source>
        <translation>Usuń emblematy klanowe</translation>
    </message>
    <message>
        <source>Erase Clan Logos from Tank</source>
        <translation>Usuń emblematy klanowe z czołgu</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; ALL Decals (Clan Logos / National Decal / Custom Inscriptions) will be erased from tank in hangar / battle.</source>
        <translation>Gdy zaznaczono „Włączone”, WSZYSTKIE emblematy i napisy (emblematy klanowe, emblematy narodowe, własne napisy) znikają z czołgów w garażu i w bitwie.</translation>
    </message>
    <message>
        <source>Decal Remover</source>
        <translation>Usuń emblematy</translation>
    </message>
    <message>
        <source>Erase Decals from Tank</source>
        <translation>Usuń emblematy z czołgu</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM GUI Button/Carousell Sound</source>
        <translation>Włącza lub wyłącza dźwięk VELTRAM przycisków i karuzeli</translation>
    </message>
    <message>
        <source>GUI Button Sound</source>
        <translation>Dźwięk przycisków interfejsu</translation>
    </message>
    <message>
        <source>Show Tarnwick Customization Hangar by default</source>
        <translation>Domyślnie pokazuj garaż personalizacji Tarnwick</translation>
    </message>
    <message>
        <source>Show Customization Hangar</source>
        <translation>Pokaż garaż personalizacji</translation>
    </message>
    <message>
        <source>Enable or Disable RED Button Sound for Login and Fightbutton</source>
        <translation>Włącza lub wyłącza dźwięk czerwonego przycisku przy logowaniu i przycisku „Do bitwy!”</translation>
    </message>
    <message>
        <source>RED Button Sound</source>
        <translation>Dźwięk czerwonego przycisku</translation>
    </message>
    <message>
        <source>Custom Hangars</source>
        <translation>Własne garaże</translation>
    </message>
    <message>
        <source>Homepage of Tarnwick Hangars.</source>
        <translation>Strona Tarnwick Hangars.</translation>
    </message>
    <message>
        <source>VELTRAM Homepage</source>
        <translation>Strona VELTRAM</translation>
    </message>
    <message>
        <source>VELTRAM Homepage. You can download here all updates and addons.</source>
        <translation>Strona VELTRAM. Możesz tu pobrać wszystkie aktualizacje i dodatki.</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Wesprzyj</translation>
    </message>
    <message>
        <source>You can donate us, if you like this mod.</source>
        <translation>Jeśli podoba ci się ten mod, możesz nas wesprzeć datkiem.</translation>
    </message>
    <message>
        <source>Enable or Disable  Sound when Ribbon Panel Show/UnShow</source>
        <translation>Włącza lub wyłącza dźwięk przy pokazywaniu i ukrywaniu panelu wstążek</translation>
    </message>
    <message>
        <source>Ribbon Panel Sound</source>
        <translation>Dźwięk panelu wstążek</translation>
    </message>
    <message>
        <source>Plays a sound like a bell if you make a critical hit (Gun / Treads) on an enemy tank.</source>
        <translation>Dźwięk dzwonu, gdy trafisz krytycznie czołg przeciwnika (działo / gąsienice).</translation>
    </message>
    <message>
        <source>Critical Hit Bell Enabled</source>
        <translation>Dzwon przy trafieniu krytycznym włączony</translation>
    </message>
    <message>
        <source>Enable or Disable Sound when Ally killed from Enemy</source>
        <translation>Włącza lub wyłącza dźwięk, gdy przeciwnik zniszczy sojusznika</translation>
    </message>
    <message>
        <source>Ally killed by Enemy Sound</source>
        <translation>Dźwięk zniszczenia sojusznika</translation>
    </message>
    <message>
        <source>Plays a sound when Ammo Bay is critical.</source>
        <translation>Dźwięk, gdy magazyn amunicji jest uszkodzony.</translation>
    </message>
    <message>
        <source>Critical Ammo Bay</source>
        <translation>Uszkodzony magazyn amunicji</translation>
    </message>
    <message>
        <source>Sound played when gun full focused.</source>
        <translation>Dźwięk przy pełnym zbiegu celownika.</translation>
    </message>
    <message>
        <source>Sight Convergence Sound</source>
        <translation>Dźwięk pełnego zbiegu</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM Sound for activate Equipment in Battle</source>
        <extracomment>Consumables, as the game calls them (repair kit, first aid kit, fire extinguisher), not equipment.</extracomment>
        <translation>Włącza lub wyłącza dźwięk VELTRAM przy użyciu materiałów eksploatacyjnych w bitwie</translation>
    </message>
    <message>
        <source>Battle Equipment Sound</source>
        <extracomment>The sound when the player uses a consumable in battle (repair kit, first aid kit, fire extinguisher). The game calls these consumables, not equipment: use the game&apos;s word for consumables.</extracomment>
        <translation>Dźwięk materiałów eksploatacyjnych w bitwie</translation>
    </message>
    <message>
        <source>No SOUNDBANK for Music found. Function disabled</source>
        <translation>Nie znaleziono SOUNDBANK z muzyką. Funkcja wyłączona</translation>
    </message>
    <message>
        <source>Engine Sounds Mod Available</source>
        <translation>Mod dźwięków silników dostępny</translation>
    </message>
    <message>
        <source>Gun Sounds Mod Available</source>
        <translation>Mod dźwięków dział dostępny</translation>
    </message>
    <message>
        <source>Hit Sounds Mod Available</source>
        <translation>Mod dźwięków trafień dostępny</translation>
    </message>
    <message>
        <source>IngameVoice Sound Mod Available</source>
        <translation>Mod głosów dostępny</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to %1scripts/client/gui/mods/veltram)</source>
        <extracomment>%1 is the game&apos;s res_mods folder, ending in a slash.</extracomment>
        <translation>Włącza lub wyłącza własną ikonę szóstego zmysłu (sixthsense.png trzeba skopiować do %1scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>Another program changed this file after this window opened:

%1

Overwrite it with the settings shown here?</source>
        <translation>Inny program zmienił ten plik po otwarciu tego okna:

%1

Nadpisać go ustawieniami widocznymi tutaj?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Nadpisz</translation>
    </message>
</context>
<context>
    <name>veltram::CopyWorker</name>
    <message>
        <source>Copying %1/%2</source>
        <extracomment>%1 is a folder below res_mods, %2 a file in it.</extracomment>
        <translation>Kopiowanie %1/%2</translation>
    </message>
</context>
<context>
    <name>veltram::GameUpdate</name>
    <message>
        <source>The game was updated from version %1 to version %2, and the settings for %2 differ from your choices in %1.

Bring your choices from %1 into %2?</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Gra została zaktualizowana z wersji %1 do wersji %2, a ustawienia dla %2 różnią się od twoich wyborów w %1.

Przenieść swoje wybory z wersji %1 do wersji %2?</translation>
    </message>
    <message>
        <source>Bring my choices</source>
        <extracomment>A button: the earlier version&apos;s choices replace those that the window shows.</extracomment>
        <translation>Przenieś moje wybory</translation>
    </message>
    <message>
        <source>Keep these</source>
        <extracomment>A button: the window keeps the settings that it shows, those of the new version.</extracomment>
        <translation>Zachowaj te</translation>
    </message>
    <message>
        <source>Your settings were found in the folder of version %1. Install Veltram for the new version %2 first.</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Twoje ustawienia znaleziono w folderze wersji %1. Najpierw zainstaluj Veltram dla nowej wersji %2.</translation>
    </message>
</context>
<context>
    <name>veltram::MessageBox</name>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>veltram::Pictures</name>
    <message>
        <source>Sound Mod Settings  -  Nations Edition</source>
        <extracomment>On the banner of the mod&apos;s edition with the nations&apos; flags, under VELTRAM; &quot;Nations Edition&quot; is the edition&apos;s name. At most about 336 px at 18 px bold.</extracomment>
        <translation>Ustawienia moda dźwiękowego  -  Nations Edition</translation>
    </message>
    <message>
        <source>Sound Mod Settings</source>
        <extracomment>On the main window&apos;s banner, under VELTRAM. At most about 560 px at 18 px bold.</extracomment>
        <translation>Ustawienia moda dźwiękowego</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Dźwięki silników</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Dźwięki dział</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Dźwięki trafień</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Głosy w grze</translation>
    </message>
    <message>
        <source>custom hangars</source>
        <extracomment>Small, in lower case, on the button to the custom hangars&apos; page, under HANGARS.</extracomment>
        <translation>własne garaże</translation>
    </message>
    <message>
        <source>homepage</source>
        <extracomment>Small, in lower case, on the button to the mod&apos;s homepage, under VELTRAM.</extracomment>
        <translation>strona moda</translation>
    </message>
    <message>
        <source>support the mod</source>
        <extracomment>Small, in lower case, on the button to the donation page, under DONATE.</extracomment>
        <translation>wesprzyj moda</translation>
    </message>
</context>
<context>
    <name>veltram::Program</name>
    <message>
        <source>Select your World of Tanks directory!</source>
        <translation>Wybierz swój folder World of Tanks!</translation>
    </message>
    <message>
        <source>World of Tanks directory</source>
        <extracomment>What could not be loaded, shown after &quot;Couldn&apos;t load:&quot;.</extracomment>
        <translation>folder World of Tanks</translation>
    </message>
    <message>
        <source>res_mods path in paths.xml</source>
        <extracomment>What could not be loaded; res_mods and paths.xml are the game&apos;s own names.</extracomment>
        <translation>ścieżka res_mods w paths.xml</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>Couldn&apos;t load: %1
Execution stopped!</source>
        <extracomment>%1 is a folder, a file or an element of the settings file.</extracomment>
        <translation>Nie udało się wczytać: %1
Działanie przerwane!</translation>
    </message>
</context>
<context>
    <name>veltram::SettingsDocument</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason: a sentence of ours that ends in a full stop, or the system&apos;s own words.</extracomment>
        <translation>Nie można zapisać %1: %2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>plik jest tylko do odczytu.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is in use by another program. Close that program and save again.</source>
        <translation>Nie można zapisać %1: plik jest używany przez inny program. Zamknij tamten program i zapisz ponownie.</translation>
    </message>
    <message>
        <source>Cannot save %1: the folder %2 is read-only.</source>
        <translation>Nie można zapisać %1: folder %2 jest tylko do odczytu.</translation>
    </message>
</context>
</TS>
