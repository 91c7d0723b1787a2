<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs" sourcelanguage="en">
<context>
    <name>ClientQuestion</name>
    <message>
        <source>Choose the game whose Veltram settings you want to edit:</source>
        <translation>Vyberte hru, jejíž nastavení Veltramu chcete upravit:</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Jiná složka…</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>How a screen reader reads one client: what it is, then its folder.</extracomment>
        <translation>%1, ve složce %2</translation>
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
        <translation>Společný test</translation>
    </message>
    <message>
        <source>Public Test</source>
        <extracomment>Lesta&apos;s public test server of the game.</extracomment>
        <translation>Veřejný test</translation>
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
        <translation>Veltram nainstalován</translation>
    </message>
    <message>
        <source>Veltram not installed</source>
        <translation>Veltram nenainstalován</translation>
    </message>
</context>
<context>
    <name>TFcopy</name>
    <message>
        <source>Copying Files</source>
        <translation>Kopírování souborů</translation>
    </message>
    <message>
        <source>Configuring your WoT &quot;res_mods&quot; folder, for using
audio mods. Copying some needed files
from the &quot;res&quot; folder to your &quot;res_mods&quot; folder.

Please wait ...</source>
        <translation>Připravuje se složka WoT „res_mods“ pro zvukové
módy. Kopírují se potřebné soubory
ze složky „res“ do vaší složky „res_mods“.

Čekejte prosím…</translation>
    </message>
</context>
<context>
    <name>TFwarning</name>
    <message>
        <source>XVM Warning</source>
        <translation>Varování XVM</translation>
    </message>
    <message>
        <source>!!! XVM Detected !!!</source>
        <translation>!!! Zjištěn XVM !!!</translation>
    </message>
    <message>
        <source>Please deactivated the XVM Sounds in your config</source>
        <translation>Vypněte zvuky XVM ve své konfiguraci</translation>
    </message>
    <message>
        <source>Please deactivated:
&quot;XVM SixthSenseIcon&quot; in your XVM config
or
deactivated &quot;CustomIcon&quot;</source>
        <translation>Vypněte:
„XVM SixthSenseIcon“ v konfiguraci XVM
nebo
„CustomIcon“</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>About</source>
        <translation>O módu</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Autoři:</translation>
    </message>
    <message>
        <source>Mod Name:</source>
        <translation>Název módu:</translation>
    </message>
    <message>
        <source>Mod Version:</source>
        <translation>Verze módu:</translation>
    </message>
    <message>
        <source>Needed WoT Version:</source>
        <translation>Potřebná verze WoT:</translation>
    </message>
    <message>
        <source>WoT Client Version:</source>
        <translation>Verze klienta WoT:</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WoT Client.</source>
        <translation>Klient WoT nebyl nalezen.</translation>
    </message>
    <message>
        <source>Last Change:</source>
        <translation>Poslední změna:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>Veltram brings new sounds to World of Tanks: hangar and battle music, ambient sounds, gun, engine and hit sounds, crew voices, alerts and interface sounds.
Every part can be switched on or off here; your choices are saved in VELTRAM.xml in your res_mods folder.

Credits:
Sound design and mixing: the Veltram Sound Team
Hangar ambience recordings: the Veltram field recording crew
Testing: the Veltram community testers
Thanks to everyone who sent recordings, bug reports and ideas.</source>
        <translation>Veltram přináší do World of Tanks nové zvuky: hudbu v garáži a v bitvě, zvuky prostředí, zvuky děl, motorů a zásahů, hlasy posádky, upozornění a zvuky rozhraní.
Každou část tu lze zapnout nebo vypnout; vaše volby se ukládají do VELTRAM.xml ve složce res_mods.

Poděkování:
Zvukový design a mix: Veltram Sound Team
Nahrávky prostředí garáže: terénní nahrávací tým Veltram
Testování: testeři z komunity Veltram
Děkujeme všem, kdo poslali nahrávky, hlášení chyb a nápady.</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Seznam změn</translation>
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
        <translation>Logo VELTRAM</translation>
    </message>
    <message>
        <source>Close without saving.</source>
        <translation>Zavřít bez uložení.</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Zrušit a zavřít</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Nápověda a informace</translation>
    </message>
    <message>
        <source>Help and Information.</source>
        <translation>Nápověda a informace.</translation>
    </message>
    <message>
        <source>Close with saving.</source>
        <translation>Zavřít s uložením.</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Uložit a zavřít</translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation>Dostupné módy:</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <translation>Zvuky motorů</translation>
    </message>
    <message>
        <source>Engine Sounds Mod NOT Available</source>
        <translation>Mód zvuků motorů NENÍ k dispozici</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <translation>Zvuky děl</translation>
    </message>
    <message>
        <source>Gun Sounds Mod NOT Available</source>
        <translation>Mód zvuků děl NENÍ k dispozici</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <translation>Zvuky zásahů</translation>
    </message>
    <message>
        <source>Hit Sounds Mod NOT Available</source>
        <translation>Mód zvuků zásahů NENÍ k dispozici</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <translation>Hlasy ve hře</translation>
    </message>
    <message>
        <source>IngameVoices Sound Mod NOT Available</source>
        <translation>Mód hlasů NENÍ k dispozici</translation>
    </message>
    <message>
        <source>Select your Lobby Music. WoT Original Lobby Music differs between Standard / Premium style.</source>
        <translation>Vyberte hudbu v garáži. Původní hudba WoT se liší pro standardní a prémiovou garáž.</translation>
    </message>
    <message>
        <source>Hangar Music</source>
        <translation>Hudba v garáži</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Když není zaškrtnuto, hudba garáže VELTRAM je vypnutá. Hudba garáže se pak bere z nastavení garáže, ze složky „arena_defs“ nebo „hangar_defs“.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Music Enabled</source>
        <translation>Hudba garáže VELTRAM zapnuta</translation>
    </message>
    <message>
        <source>Hangar Music Silence</source>
        <translation>Garáž bez hudby</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Vlastní hudba garáže</translation>
    </message>
    <message>
        <source>This is the Music that will be played after a match if you see the combat report.</source>
        <translation>Tato hudba hraje po bitvě, když si prohlížíte výsledky bitvy.</translation>
    </message>
    <message>
        <source>Hangar BattleResult Music</source>
        <translation>Hudba výsledků bitvy</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Když není zaškrtnuto, hudba výsledků bitvy VELTRAM je vypnutá. Bere se pak z nastavení garáže, ze složky „arena_defs“ nebo „hangar_defs“.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Battle Result Music Enabled</source>
        <translation>Hudba výsledků bitvy VELTRAM zapnuta</translation>
    </message>
    <message>
        <source>Hangar Battle Result Music Off</source>
        <translation>Hudba výsledků bitvy vypnuta</translation>
    </message>
    <message>
        <source>Select your Lobby Ambiente. WoT Original Lobby Ambiente differs between Standard / Premium style.</source>
        <translation>Vyberte zvuky prostředí v garáži. Původní zvuky WoT se liší pro standardní a prémiovou garáž.</translation>
    </message>
    <message>
        <source>Hangar Ambient Sound</source>
        <translation>Zvuky prostředí v garáži</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Když není zaškrtnuto, zvuky prostředí garáže VELTRAM jsou vypnuté. Berou se pak z nastavení garáže, ze složky „arena_defs“ nebo „hangar_defs“.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Ambient Enabled</source>
        <translation>Zvuky prostředí garáže VELTRAM zapnuty</translation>
    </message>
    <message>
        <source>Ambiente Off</source>
        <translation>Bez zvuků prostředí</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Ambient</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Vlastní zvuky prostředí garáže</translation>
    </message>
    <message>
        <source>Show Camouflage on your Tank.</source>
        <translation>Zobrazí kamufláž na vašem tanku.</translation>
    </message>
    <message>
        <source>Tank Camo in Hangar</source>
        <translation>Kamufláž tanku v garáži</translation>
    </message>
    <message>
        <source>Camouflage Override</source>
        <translation>Nahradit kamufláž</translation>
    </message>
    <message>
        <source>If checked, Tank Camouflage read setting from Hangar settings.</source>
        <translation>Když je zaškrtnuto, kamufláž tanku se řídí nastavením garáže.</translation>
    </message>
    <message>
        <source>Override Tank Camouflage from Hangar Settings</source>
        <translation>Kamufláž tanku podle nastavení garáže</translation>
    </message>
    <message>
        <source>[Default] Last used</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[Default] Naposledy použitá</translation>
    </message>
    <message>
        <source>Summer only</source>
        <translation>Jen letní</translation>
    </message>
    <message>
        <source>Winter only</source>
        <translation>Jen zimní</translation>
    </message>
    <message>
        <source>Desert only</source>
        <translation>Jen pouštní</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Náhodná</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádná</translation>
    </message>
    <message>
        <source>This settings only for user, they know what they do. Show the hint of the expert settings, for detailed Informations.</source>
        <translation>Tato nastavení jsou jen pro ty, kdo vědí, co dělají. Nápovědy pokročilých nastavení je podrobně vysvětlují.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Pokročilá nastavení</translation>
    </message>
    <message>
        <source>Activate Expert Audio Settings</source>
        <translation>Zapnout pokročilá nastavení zvuku</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; all audio settings (light green) will be ignored. You MUST use own audio settings in &quot;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&quot;. Use this option only, if you know what you are doing.</source>
        <translation>Když je zaškrtnuto „Zapnuto“, všechna nastavení zvuku (světle zelená) se ignorují. MUSÍTE použít vlastní nastavení zvuku v „.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml“. Tuto volbu používejte, jen pokud víte, co děláte.</translation>
    </message>
    <message>
        <source>Expert Audio Settings Enabled</source>
        <translation>Pokročilá nastavení zvuku zapnuta</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Activate Debug Mode</source>
        <translation>Zapnout režim ladění</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; many infos will be written in python.log file. Use this option only for solving game crashes or testing purposed. Otherwise it could spam your log files.</source>
        <translation>Když je zaškrtnuto „Zapnuto“, zapisuje se do souboru python.log mnoho údajů. Tuto volbu používejte jen při hledání příčin pádů hry nebo při testování. Jinak mohou soubory protokolu hodně narůst.</translation>
    </message>
    <message>
        <source>Debug Mode Enabled</source>
        <translation>Režim ladění zapnut</translation>
    </message>
    <message>
        <source>What kind of combat music should be played.</source>
        <translation>Jaká hudba má hrát v bitvě.</translation>
    </message>
    <message>
        <source>Battle Music</source>
        <translation>Hudba v bitvě</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings.</source>
        <translation>Když není zaškrtnuto, bitevní hudba VELTRAM je vypnutá. Hudba v bitvě se pak bere z nastavení mapy.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Music Enabled</source>
        <translation>Bitevní hudba VELTRAM zapnuta</translation>
    </message>
    <message>
        <source>Battle Music Silence</source>
        <translation>Bitva bez hudby</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Battle Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Vlastní bitevní hudba</translation>
    </message>
    <message>
        <source>What kind of music in preload phase should be played.</source>
        <translation>Jaká hudba má hrát na obrazovce načítání bitvy.</translation>
    </message>
    <message>
        <source>Battle Loading Music</source>
        <translation>Hudba načítání bitvy</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Loading Music is disabled. Battle Loading Music load from Map settings.</source>
        <translation>Když není zaškrtnuto, hudba načítání bitvy VELTRAM je vypnutá. Bere se pak z nastavení mapy.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Loading Music Enabled</source>
        <translation>Hudba načítání bitvy VELTRAM zapnuta</translation>
    </message>
    <message>
        <source>Sound played when reloading gun.</source>
        <translation>Zvuk při nabíjení děla.</translation>
    </message>
    <message>
        <source>Gun Reload Sound</source>
        <translation>Zvuk nabíjení</translation>
    </message>
    <message>
        <source>[DEFAULT] Reload SFX Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Efekt nabíjení</translation>
    </message>
    <message>
        <source>English Voice</source>
        <translation>Anglický hlas</translation>
    </message>
    <message>
        <source>German Voice</source>
        <translation>Německý hlas</translation>
    </message>
    <message>
        <source>Russian Voice </source>
        <translation>Ruský hlas</translation>
    </message>
    <message>
        <source>Original WoT Sound</source>
        <translation>Původní zvuk WoT</translation>
    </message>
    <message>
        <source>Sound played when enemy sighted.</source>
        <translation>Zvuk při odhalení nepřítele.</translation>
    </message>
    <message>
        <source>Enemy Sighted Sound</source>
        <translation>Zvuk odhalení nepřítele</translation>
    </message>
    <message>
        <source>[DEFAULT] WoT Beep Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Pípnutí WoT</translation>
    </message>
    <message>
        <source>German  Voice</source>
        <translation>Německý hlas</translation>
    </message>
    <message>
        <source>Russian Voice</source>
        <translation>Ruský hlas</translation>
    </message>
    <message>
        <source>Type of the siren if the enemy team captures the ally base.</source>
        <translation>Druh sirény, když nepřátelský tým obsazuje naši základnu.</translation>
    </message>
    <message>
        <source>Ally Base Capture Siren</source>
        <translation>Siréna obsazování naší základny</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Original WoT Siren</source>
        <translation>Původní siréna WoT</translation>
    </message>
    <message>
        <source>Pulse Sound</source>
        <translation>Pulzující zvuk</translation>
    </message>
    <message>
        <source>Sound played when Sixth Sense activated.</source>
        <translation>Zvuk při aktivaci šestého smyslu.</translation>
    </message>
    <message>
        <source>Sixth Sense Sound</source>
        <translation>Zvuk šestého smyslu</translation>
    </message>
    <message>
        <source>Off [WG Settings]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Vypnuto [WG Settings]</translation>
    </message>
    <message>
        <source>[DEFAULT] Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Časovač [PHASE]</translation>
    </message>
    <message>
        <source>English Speak</source>
        <translation>Anglické hlášení</translation>
    </message>
    <message>
        <source>German  Speak</source>
        <translation>Německé hlášení</translation>
    </message>
    <message>
        <source>Russian Speak</source>
        <translation>Ruské hlášení</translation>
    </message>
    <message>
        <source>Timer   [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Časovač [CLOCK]</translation>
    </message>
    <message>
        <source>English + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Anglicky + časovač [PHASE]</translation>
    </message>
    <message>
        <source>German  + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Německy + časovač [PHASE]</translation>
    </message>
    <message>
        <source>Russian + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Rusky + časovač [PHASE]</translation>
    </message>
    <message>
        <source>English + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Anglicky + časovač [CLOCK]</translation>
    </message>
    <message>
        <source>German  + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Německy + časovač [CLOCK]</translation>
    </message>
    <message>
        <source>Russian + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Rusky + časovač [CLOCK]</translation>
    </message>
    <message>
        <source>English + Display Timer</source>
        <translation>Anglicky + časovač na obrazovce</translation>
    </message>
    <message>
        <source>German  + Display Timer</source>
        <translation>Německy + časovač na obrazovce</translation>
    </message>
    <message>
        <source>Russian + Display Timer</source>
        <translation>Rusky + časovač na obrazovce</translation>
    </message>
    <message>
        <source>Type of the siren if the ally team captures the enemy base.</source>
        <translation>Druh sirény, když náš tým obsazuje nepřátelskou základnu.</translation>
    </message>
    <message>
        <source>Enemy Base Capture Siren</source>
        <translation>Siréna obsazování nepřátelské základny</translation>
    </message>
    <message>
        <source>[DEFAULT] Off</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Vypnuto</translation>
    </message>
    <message>
        <source>Duration of the SixthSense Indicator</source>
        <translation>Jak dlouho je vidět ukazatel šestého smyslu</translation>
    </message>
    <message>
        <source>Sixth Sense Duration</source>
        <translation>Trvání šestého smyslu</translation>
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
        <translation>Možnosti hlasů bitevní komunikace 2.0: osobní zprávy a odpovědi</translation>
    </message>
    <message>
        <source>InBattleChat Voice Sound</source>
        <translation>Hlasy bitevního chatu</translation>
    </message>
    <message>
        <source>[OFF] Disable voices</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Bez hlasů</translation>
    </message>
    <message>
        <source>Acoustic signal before combat ends. 
Differs between: 5min, 3min, 1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you will use Pellmors UT Anouncer set Battletimer to &quot;OFF&quot;.</source>
        <translation>Zvukový signál před koncem bitvy.
Rozlišuje: 5 min, 3 min, 1 min, 30 s, 5 s. Není kompatibilní s Pellmors UT Anouncer. Pokud používáte Pellmors UT Anouncer, nastavte časovač bitvy na „Vypnuto“.</translation>
    </message>
    <message>
        <source>Battletimer</source>
        <translation>Časovač bitvy</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglicky</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Německy</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusky</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 &quot;Ping&quot; sound</source>
        <translation>Možnosti zvuku „ping“ bitevní komunikace 2.0</translation>
    </message>
    <message>
        <source>In Battle Chat FX (Ping) Sound</source>
        <translation>Zvuk pingu v bitevním chatu</translation>
    </message>
    <message>
        <source>[OFF] Disable all pings</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Bez pingů</translation>
    </message>
    <message>
        <source>[OLD WG] Old WoT befor 1.10</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OLD WG] Starý WoT před 1.10</translation>
    </message>
    <message>
        <source>Plays a sound when tank is burning.</source>
        <translation>Zvuk, když tank hoří.</translation>
    </message>
    <message>
        <source>Fire Alert</source>
        <translation>Požární poplach</translation>
    </message>
    <message>
        <source>Beep Sound</source>
        <translation>Pípnutí</translation>
    </message>
    <message>
        <source>[CUSTOM] (CDP Path in FMOD)</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] (cesta CDP ve FMOD)</translation>
    </message>
    <message>
        <source>If checked, VELTRAM Battle Ambient is enabled.</source>
        <translation>Když je zaškrtnuto, bitevní zvuky prostředí VELTRAM jsou zapnuté.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Ambient  (Battlegroundsound) Enabled</source>
        <translation>Bitevní zvuky prostředí VELTRAM (zvuky bojiště) zapnuty</translation>
    </message>
    <message>
        <source>If checked, in Battle Music and Battle Ambient Sound Set -6db</source>
        <translation>Když je zaškrtnuto, hudba a zvuky prostředí v bitvě jsou o 6 dB tišší</translation>
    </message>
    <message>
        <source>Battle: Lower Sound in Snipermode Enabled</source>
        <translation>Bitva: tišší v odstřelovacím režimu</translation>
    </message>
    <message>
        <source>Enable or Disable BaseCapture Siren Modul</source>
        <translation>Zapne nebo vypne modul sirény obsazování základny</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod</source>
        <translation>Siréna obsazování základny</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod Enabled</source>
        <translation>Siréna obsazování základny zapnuta</translation>
    </message>
    <message>
        <source>Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)</source>
        <translation>Zapne nebo vypne zvuk MP3 (soubor MP3 je třeba zkopírovat do res/audioww)</translation>
    </message>
    <message>
        <source>CustomMP3</source>
        <translation>CustomMP3</translation>
    </message>
    <message>
        <source>CustomMP3 Enabled</source>
        <translation>CustomMP3 zapnut</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</source>
        <translation>Zapne nebo vypne vlastní ikonu šestého smyslu (sixthsense.png je třeba zkopírovat do res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>CustomIcon</source>
        <translation>CustomIcon</translation>
    </message>
    <message>
        <source>CustomIcon Enabled</source>
        <translation>CustomIcon zapnut</translation>
    </message>
    <message>
        <source>If checked, Camouflage will be erased from all tank in battle.</source>
        <translation>Když je zaškrtnuto, v bitvě se ze všech tanků odstraní kamufláž.</translation>
    </message>
    <message>
        <source>Battle Camo Remover</source>
        <translation>Odstranit kamufláž v bitvě</translation>
    </message>
    <message>
        <source>Erase Camouflage in Battle</source>
        <translation>Odstranit kamufláž v bitvě</translation>
    </message>
    <message>
        <source>If checked, Paints will be erased from all tank in battle.</source>
        <translation>Když je zaškrtnuto, v bitvě se ze všech tanků odstraní barvy.</translation>
    </message>
    <message>
        <source>Battle Paint Remover</source>
        <translation>Odstranit barvy v bitvě</translation>
    </message>
    <message>
        <source>Erase Paint in Battle</source>
        <translation>Odstranit barvy v bitvě</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; Clan Logos will be erased from tank in hangar / battle.</source>
        <translation>Když je zaškrtnuto „Zapnuto“, klanová loga se odstraní z tanků v garáži i v bitvě.</translation>
    </message>
    <message>
        <source>Clan Logo Remover</source>
        <translation>Odstranit klanová loga</translation>
    </message>
    <message>
        <source>Erase Clan Logos from Tank</source>
        <translation>Odstranit klanová loga z tanku</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; ALL Decals (Clan Logos / National Decal / Custom Inscriptions) will be erased from tank in hangar / battle.</source>
        <translation>Když je zaškrtnuto „Zapnuto“, VŠECHNY emblémy a nápisy (klanová loga, národní emblémy, vlastní nápisy) se odstraní z tanků v garáži i v bitvě.</translation>
    </message>
    <message>
        <source>Decal Remover</source>
        <translation>Odstranit emblémy</translation>
    </message>
    <message>
        <source>Erase Decals from Tank</source>
        <translation>Odstranit emblémy z tanku</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM GUI Button/Carousell Sound</source>
        <translation>Zapne nebo vypne zvuk VELTRAM tlačítek a karuselu</translation>
    </message>
    <message>
        <source>GUI Button Sound</source>
        <translation>Zvuk tlačítek rozhraní</translation>
    </message>
    <message>
        <source>Show Tarnwick Customization Hangar by default</source>
        <translation>Ve výchozím stavu zobrazit garáž přizpůsobení Tarnwick</translation>
    </message>
    <message>
        <source>Show Customization Hangar</source>
        <translation>Zobrazit garáž přizpůsobení</translation>
    </message>
    <message>
        <source>Enable or Disable RED Button Sound for Login and Fightbutton</source>
        <translation>Zapne nebo vypne zvuk červeného tlačítka pro přihlášení a tlačítko „Do bitvy!“</translation>
    </message>
    <message>
        <source>RED Button Sound</source>
        <translation>Zvuk červeného tlačítka</translation>
    </message>
    <message>
        <source>Custom Hangars</source>
        <translation>Vlastní garáže</translation>
    </message>
    <message>
        <source>Homepage of Tarnwick Hangars.</source>
        <translation>Stránky Tarnwick Hangars.</translation>
    </message>
    <message>
        <source>VELTRAM Homepage</source>
        <translation>Stránky VELTRAM</translation>
    </message>
    <message>
        <source>VELTRAM Homepage. You can download here all updates and addons.</source>
        <translation>Stránky VELTRAM. Můžete si tu stáhnout všechny aktualizace a doplňky.</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Přispět</translation>
    </message>
    <message>
        <source>You can donate us, if you like this mod.</source>
        <translation>Pokud se vám tento mód líbí, můžete nám přispět.</translation>
    </message>
    <message>
        <source>Enable or Disable  Sound when Ribbon Panel Show/UnShow</source>
        <translation>Zapne nebo vypne zvuk při zobrazení a skrytí panelu stuh</translation>
    </message>
    <message>
        <source>Ribbon Panel Sound</source>
        <translation>Zvuk panelu stuh</translation>
    </message>
    <message>
        <source>Plays a sound like a bell if you make a critical hit (Gun / Treads) on an enemy tank.</source>
        <translation>Zvuk zvonu, když způsobíte kritický zásah (dělo / pásy) nepřátelskému tanku.</translation>
    </message>
    <message>
        <source>Critical Hit Bell Enabled</source>
        <translation>Zvon při kritickém zásahu zapnut</translation>
    </message>
    <message>
        <source>Enable or Disable Sound when Ally killed from Enemy</source>
        <translation>Zapne nebo vypne zvuk, když nepřítel zničí spojence</translation>
    </message>
    <message>
        <source>Ally killed by Enemy Sound</source>
        <translation>Zvuk zničení spojence</translation>
    </message>
    <message>
        <source>Plays a sound when Ammo Bay is critical.</source>
        <translation>Zvuk, když je poškozen muniční sklad.</translation>
    </message>
    <message>
        <source>Critical Ammo Bay</source>
        <translation>Poškozený muniční sklad</translation>
    </message>
    <message>
        <source>Sound played when gun full focused.</source>
        <translation>Zvuk při úplném zamíření děla.</translation>
    </message>
    <message>
        <source>Sight Convergence Sound</source>
        <translation>Zvuk úplného zamíření</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM Sound for activate Equipment in Battle</source>
        <extracomment>Consumables, as the game calls them (repair kit, first aid kit, fire extinguisher), not equipment.</extracomment>
        <translation>Zapne nebo vypne zvuk VELTRAM při použití spotřebního materiálu v bitvě</translation>
    </message>
    <message>
        <source>Battle Equipment Sound</source>
        <extracomment>The sound when the player uses a consumable in battle (repair kit, first aid kit, fire extinguisher). The game calls these consumables, not equipment: use the game&apos;s word for consumables.</extracomment>
        <translation>Zvuk spotřebního materiálu v bitvě</translation>
    </message>
    <message>
        <source>No SOUNDBANK for Music found. Function disabled</source>
        <translation>Nenalezena žádná SOUNDBANK s hudbou. Funkce vypnuta</translation>
    </message>
    <message>
        <source>Engine Sounds Mod Available</source>
        <translation>Mód zvuků motorů je k dispozici</translation>
    </message>
    <message>
        <source>Gun Sounds Mod Available</source>
        <translation>Mód zvuků děl je k dispozici</translation>
    </message>
    <message>
        <source>Hit Sounds Mod Available</source>
        <translation>Mód zvuků zásahů je k dispozici</translation>
    </message>
    <message>
        <source>IngameVoice Sound Mod Available</source>
        <translation>Mód hlasů je k dispozici</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to %1scripts/client/gui/mods/veltram)</source>
        <extracomment>%1 is the game&apos;s res_mods folder, ending in a slash.</extracomment>
        <translation>Zapne nebo vypne vlastní ikonu šestého smyslu (sixthsense.png je třeba zkopírovat do %1scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>Another program changed this file after this window opened:

%1

Overwrite it with the settings shown here?</source>
        <translation>Jiný program změnil tento soubor poté, co se toto okno otevřelo:

%1

Přepsat jej nastavením zobrazeným zde?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Přepsat</translation>
    </message>
</context>
<context>
    <name>veltram::CopyWorker</name>
    <message>
        <source>Copying %1/%2</source>
        <extracomment>%1 is a folder below res_mods, %2 a file in it.</extracomment>
        <translation>Kopíruje se %1/%2</translation>
    </message>
</context>
<context>
    <name>veltram::GameUpdate</name>
    <message>
        <source>The game was updated from version %1 to version %2, and the settings for %2 differ from your choices in %1.

Bring your choices from %1 into %2?</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Hra byla aktualizována z verze %1 na verzi %2 a nastavení pro %2 se liší od vašich voleb ve verzi %1.

Převzít vaše volby z verze %1 do verze %2?</translation>
    </message>
    <message>
        <source>Bring my choices</source>
        <extracomment>A button: the earlier version&apos;s choices replace those that the window shows.</extracomment>
        <translation>Převzít mé volby</translation>
    </message>
    <message>
        <source>Keep these</source>
        <extracomment>A button: the window keeps the settings that it shows, those of the new version.</extracomment>
        <translation>Ponechat tyto</translation>
    </message>
    <message>
        <source>Your settings were found in the folder of version %1. Install Veltram for the new version %2 first.</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Vaše nastavení se našlo ve složce verze %1. Nejprve nainstalujte Veltram pro novou verzi %2.</translation>
    </message>
</context>
<context>
    <name>veltram::MessageBox</name>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>veltram::Pictures</name>
    <message>
        <source>Sound Mod Settings  -  Nations Edition</source>
        <extracomment>On the banner of the mod&apos;s edition with the nations&apos; flags, under VELTRAM; &quot;Nations Edition&quot; is the edition&apos;s name. At most about 336 px at 18 px bold.</extracomment>
        <translation>Nastavení zvukového módu  -  Nations Edition</translation>
    </message>
    <message>
        <source>Sound Mod Settings</source>
        <extracomment>On the main window&apos;s banner, under VELTRAM. At most about 560 px at 18 px bold.</extracomment>
        <translation>Nastavení zvukového módu</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Zvuky motorů</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Zvuky děl</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Zvuky zásahů</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Hlasy ve hře</translation>
    </message>
    <message>
        <source>custom hangars</source>
        <extracomment>Small, in lower case, on the button to the custom hangars&apos; page, under HANGARS.</extracomment>
        <translation>vlastní garáže</translation>
    </message>
    <message>
        <source>homepage</source>
        <extracomment>Small, in lower case, on the button to the mod&apos;s homepage, under VELTRAM.</extracomment>
        <translation>web módu</translation>
    </message>
    <message>
        <source>support the mod</source>
        <extracomment>Small, in lower case, on the button to the donation page, under DONATE.</extracomment>
        <translation>podpořte mód</translation>
    </message>
</context>
<context>
    <name>veltram::Program</name>
    <message>
        <source>Select your World of Tanks directory!</source>
        <translation>Vyberte svou složku World of Tanks!</translation>
    </message>
    <message>
        <source>World of Tanks directory</source>
        <extracomment>What could not be loaded, shown after &quot;Couldn&apos;t load:&quot;.</extracomment>
        <translation>složka World of Tanks</translation>
    </message>
    <message>
        <source>res_mods path in paths.xml</source>
        <extracomment>What could not be loaded; res_mods and paths.xml are the game&apos;s own names.</extracomment>
        <translation>cesta res_mods v paths.xml</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>Couldn&apos;t load: %1
Execution stopped!</source>
        <extracomment>%1 is a folder, a file or an element of the settings file.</extracomment>
        <translation>Nelze načíst: %1
Běh zastaven!</translation>
    </message>
</context>
<context>
    <name>veltram::SettingsDocument</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason: a sentence of ours that ends in a full stop, or the system&apos;s own words.</extracomment>
        <translation>%1 nelze uložit: %2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>soubor je jen pro čtení.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is in use by another program. Close that program and save again.</source>
        <translation>%1 nelze uložit: soubor používá jiný program. Zavřete ten druhý program a uložte znovu.</translation>
    </message>
    <message>
        <source>Cannot save %1: the folder %2 is read-only.</source>
        <translation>%1 nelze uložit: složka %2 je jen pro čtení.</translation>
    </message>
</context>
</TS>
