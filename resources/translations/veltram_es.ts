<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>TFcopy</name>
    <message>
        <source>Copying Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configuring your WoT &quot;res_mods&quot; folder, for using
audio mods. Copying some needed files
from the &quot;res&quot; folder to your &quot;res_mods&quot; folder.

Please wait ...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFwarning</name>
    <message>
        <source>XVM Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>!!! XVM Detected !!!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please deactivated the XVM Sounds in your config</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please deactivated:
&quot;XVM SixthSenseIcon&quot; in your XVM config
or
deactivated &quot;CustomIcon&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mod Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Needed WoT Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WoT Client Version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t find WoT Client.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last Change:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veltram brings new sounds to World of Tanks: hangar and battle music, ambient sounds, gun, engine and hit sounds, crew voices, alerts and interface sounds.
Every part can be switched on or off here; your choices are saved in VELTRAM.xml in your res_mods folder.

Credits:
Sound design and mixing: the Veltram Sound Team
Hangar ambience recordings: the Veltram field recording crew
Testing: the Veltram community testers
Thanks to everyone who sent recordings, bug reports and ideas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Banner</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRAM logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close without saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help and Information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close with saving.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Sounds Mod NOT Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gun Sounds Mod NOT Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit Sounds Mod NOT Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IngameVoices Sound Mod NOT Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your Lobby Music. WoT Original Lobby Music differs between Standard / Premium style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangar Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRAM Hangar Music Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangar Music Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is the Music that will be played after a match if you see the combat report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangar BattleResult Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRAM Hangar Battle Result Music Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangar Battle Result Music Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select your Lobby Ambiente. WoT Original Lobby Ambiente differs between Standard / Premium style.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hangar Ambient Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRAM Hangar Ambient Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ambiente Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Ambient</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Camouflage on your Tank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tank Camo in Hangar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camouflage Override</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, Tank Camouflage read setting from Hangar settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Override Tank Camouflage from Hangar Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[Default] Last used</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summer only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Winter only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Desert only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This settings only for user, they know what they do. Show the hint of the expert settings, for detailed Informations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Expert Audio Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; all audio settings (light green) will be ignored. You MUST use own audio settings in &quot;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&quot;. Use this option only, if you know what you are doing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expert Audio Settings Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Activate Debug Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; many infos will be written in python.log file. Use this option only for solving game crashes or testing purposed. Otherwise it could spam your log files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Debug Mode Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of combat music should be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRAM Battle Music Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Music Silence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Battle Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What kind of music in preload phase should be played.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Loading Music</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Loading Music is disabled. Battle Loading Music load from Map settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRAM Battle Loading Music Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound played when reloading gun.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gun Reload Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DEFAULT] Reload SFX Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian Voice </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original WoT Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound played when enemy sighted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy Sighted Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DEFAULT] WoT Beep Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German  Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian Voice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of the siren if the enemy team captures the ally base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ally Base Capture Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original WoT Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pulse Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound played when Sixth Sense activated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixth Sense Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off [WG Settings]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DEFAULT] Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German  Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian Speak</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timer   [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German  + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German  + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English + Display Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German  + Display Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian + Display Timer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of the siren if the ally team captures the enemy base.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enemy Base Capture Siren</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[DEFAULT] Off</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration of the SixthSense Indicator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sixth Sense Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2 sec [WG default]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 personal messages and replies voices sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>InBattleChat Voice Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[OFF] Disable voices</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acoustic signal before combat ends. 
Differs between: 5min, 3min, 1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you will use Pellmors UT Anouncer set Battletimer to &quot;OFF&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battletimer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>English</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>German</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Russian</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 &quot;Ping&quot; sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In Battle Chat FX (Ping) Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[OFF] Disable all pings</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[OLD WG] Old WoT befor 1.10</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a sound when tank is burning.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fire Alert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beep Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>[CUSTOM] (CDP Path in FMOD)</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, VELTRAM Battle Ambient is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRAM Battle Ambient  (Battlegroundsound) Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, in Battle Music and Battle Ambient Sound Set -6db</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle: Lower Sound in Snipermode Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable BaseCapture Siren Modul</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basecapture Siren Mod</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basecapture Siren Mod Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomMP3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomMP3 Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomIcon</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CustomIcon Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, Camouflage will be erased from all tank in battle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Camo Remover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Camouflage in Battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If checked, Paints will be erased from all tank in battle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Paint Remover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Paint in Battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; Clan Logos will be erased from tank in hangar / battle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clan Logo Remover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Clan Logos from Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; ALL Decals (Clan Logos / National Decal / Custom Inscriptions) will be erased from tank in hangar / battle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decal Remover</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Erase Decals from Tank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM GUI Button/Carousell Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GUI Button Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Tarnwick Customization Hangar by default</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Customization Hangar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable RED Button Sound for Login and Fightbutton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RED Button Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom Hangars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Homepage of Tarnwick Hangars.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRAM Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VELTRAM Homepage. You can download here all updates and addons.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Donate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You can donate us, if you like this mod.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable  Sound when Ribbon Panel Show/UnShow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ribbon Panel Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a sound like a bell if you make a critical hit (Gun / Treads) on an enemy tank.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Hit Bell Enabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable Sound when Ally killed from Enemy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ally killed by Enemy Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plays a sound when Ammo Bay is critical.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Critical Ammo Bay</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound played when gun full focused.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sight Convergence Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM Sound for activate Equipment in Battle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Battle Equipment Sound</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No SOUNDBANK for Music found. Function disabled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Engine Sounds Mod Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gun Sounds Mod Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hit Sounds Mod Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>IngameVoice Sound Mod Available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to %1scripts/client/gui/mods/veltram)</source>
        <extracomment>%1 is the game&apos;s res_mods folder, ending in a slash.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltram::CopyWorker</name>
    <message>
        <source>Copying %1/%2</source>
        <extracomment>%1 is a folder below res_mods, %2 a file in it.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltram::Program</name>
    <message>
        <source>Select your World of Tanks directory!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>World of Tanks directory</source>
        <extracomment>What could not be loaded, shown after &quot;Couldn&apos;t load:&quot;.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>res_mods path in paths.xml</source>
        <extracomment>What could not be loaded; res_mods and paths.xml are the game&apos;s own names.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <extracomment>%1 is a folder, a file or an element of the settings file.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Couldn&apos;t load: %1<byte value="xd"/>
Execution stopped!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>veltram::SettingsDocument</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason, a sentence that ends in a full stop.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
