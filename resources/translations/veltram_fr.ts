<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>ClientQuestion</name>
    <message>
        <source>Choose the game whose Veltram settings you want to edit:</source>
        <translation>Choisissez le jeu dont vous voulez modifier les réglages de Veltram :</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Autre dossier…</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>How a screen reader reads one client: what it is, then its folder.</extracomment>
        <translation>%1, dans %2</translation>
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
        <translation>Test commun</translation>
    </message>
    <message>
        <source>Public Test</source>
        <extracomment>Lesta&apos;s public test server of the game.</extracomment>
        <translation>Test public</translation>
    </message>
    <message>
        <source>Supertest</source>
        <extracomment>The closed test server of the game.</extracomment>
        <translation>Supertest</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <extracomment>The sandbox test server of the game.</extracomment>
        <translation>Bac à sable</translation>
    </message>
    <message>
        <source>Veltram installed</source>
        <translation>Veltram installé</translation>
    </message>
    <message>
        <source>Veltram not installed</source>
        <translation>Veltram non installé</translation>
    </message>
</context>
<context>
    <name>TFcopy</name>
    <message>
        <source>Copying Files</source>
        <translation>Copie des fichiers</translation>
    </message>
    <message>
        <source>Configuring your WoT &quot;res_mods&quot; folder, for using
audio mods. Copying some needed files
from the &quot;res&quot; folder to your &quot;res_mods&quot; folder.

Please wait ...</source>
        <translation>Préparation de votre dossier WoT «&#xa0;res_mods&#xa0;» pour
les mods sonores. Copie de quelques fichiers nécessaires
du dossier «&#xa0;res&#xa0;» vers votre dossier «&#xa0;res_mods&#xa0;».

Veuillez patienter…</translation>
    </message>
</context>
<context>
    <name>TFwarning</name>
    <message>
        <source>XVM Warning</source>
        <translation>Avertissement XVM</translation>
    </message>
    <message>
        <source>!!! XVM Detected !!!</source>
        <translation>!!! XVM détecté&#xa0;!!!</translation>
    </message>
    <message>
        <source>Please deactivated the XVM Sounds in your config</source>
        <translation>Désactivez les sons XVM dans votre configuration</translation>
    </message>
    <message>
        <source>Please deactivated:
&quot;XVM SixthSenseIcon&quot; in your XVM config
or
deactivated &quot;CustomIcon&quot;</source>
        <translation>Désactivez&#xa0;:
«&#xa0;XVM SixthSenseIcon&#xa0;» dans votre configuration XVM
ou
«&#xa0;CustomIcon&#xa0;»</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Auteurs&#xa0;:</translation>
    </message>
    <message>
        <source>Mod Name:</source>
        <translation>Nom du mod&#xa0;:</translation>
    </message>
    <message>
        <source>Mod Version:</source>
        <translation>Version du mod&#xa0;:</translation>
    </message>
    <message>
        <source>Needed WoT Version:</source>
        <translation>Version de WoT requise&#xa0;:</translation>
    </message>
    <message>
        <source>WoT Client Version:</source>
        <translation>Version du client WoT&#xa0;:</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WoT Client.</source>
        <translation>Client WoT introuvable.</translation>
    </message>
    <message>
        <source>Last Change:</source>
        <translation>Dernière modification&#xa0;:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Veltram brings new sounds to World of Tanks: hangar and battle music, ambient sounds, gun, engine and hit sounds, crew voices, alerts and interface sounds.
Every part can be switched on or off here; your choices are saved in VELTRAM.xml in your res_mods folder.

Credits:
Sound design and mixing: the Veltram Sound Team
Hangar ambience recordings: the Veltram field recording crew
Testing: the Veltram community testers
Thanks to everyone who sent recordings, bug reports and ideas.</source>
        <translation>Veltram apporte de nouveaux sons à World of Tanks&#xa0;: musiques du garage et de bataille, sons d’ambiance, sons des canons, des moteurs et des impacts, voix d’équipage, alertes et sons de l’interface.
Chaque partie peut être activée ou désactivée ici&#x202f;; vos choix sont enregistrés dans VELTRAM.xml, dans votre dossier res_mods.

Remerciements&#xa0;:
Conception et mixage sonores&#xa0;: le Veltram Sound Team
Enregistrements d’ambiance du garage&#xa0;: l’équipe d’enregistrement de terrain de Veltram
Tests&#xa0;: les testeurs de la communauté Veltram
Merci à tous ceux qui ont envoyé des enregistrements, des rapports de bogues et des idées.</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Historique des versions</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Banner</source>
        <translation>Bannière</translation>
    </message>
    <message>
        <source>VELTRAM logo</source>
        <translation>Logo VELTRAM</translation>
    </message>
    <message>
        <source>Close without saving.</source>
        <translation>Fermer sans enregistrer.</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Annuler et fermer</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Aide et informations</translation>
    </message>
    <message>
        <source>Help and Information.</source>
        <translation>Aide et informations.</translation>
    </message>
    <message>
        <source>Close with saving.</source>
        <translation>Fermer en enregistrant.</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Enregistrer et fermer</translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation>Mods disponibles&#xa0;:</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <translation>Sons des moteurs</translation>
    </message>
    <message>
        <source>Engine Sounds Mod NOT Available</source>
        <translation>Mod des sons des moteurs NON disponible</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <translation>Sons des canons</translation>
    </message>
    <message>
        <source>Gun Sounds Mod NOT Available</source>
        <translation>Mod des sons des canons NON disponible</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <translation>Sons des impacts</translation>
    </message>
    <message>
        <source>Hit Sounds Mod NOT Available</source>
        <translation>Mod des sons des impacts NON disponible</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <translation>Voix en jeu</translation>
    </message>
    <message>
        <source>IngameVoices Sound Mod NOT Available</source>
        <translation>Mod des voix NON disponible</translation>
    </message>
    <message>
        <source>Select your Lobby Music. WoT Original Lobby Music differs between Standard / Premium style.</source>
        <translation>Choisissez la musique du garage. La musique d’origine de WoT diffère entre le garage standard et le garage premium.</translation>
    </message>
    <message>
        <source>Hangar Music</source>
        <translation>Musique du garage</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Si la case est décochée, la musique de garage VELTRAM est désactivée. La musique du garage vient alors des réglages du garage, dans le dossier «&#xa0;arena_defs&#xa0;» ou «&#xa0;hangar_defs&#xa0;».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Music Enabled</source>
        <translation>Musique de garage VELTRAM activée</translation>
    </message>
    <message>
        <source>Hangar Music Silence</source>
        <translation>Garage sans musique</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Musique de garage personnalisée</translation>
    </message>
    <message>
        <source>This is the Music that will be played after a match if you see the combat report.</source>
        <translation>Cette musique est jouée après une bataille, quand vous voyez les résultats de la bataille.</translation>
    </message>
    <message>
        <source>Hangar BattleResult Music</source>
        <translation>Musique des résultats de bataille</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Si la case est décochée, la musique VELTRAM des résultats de bataille est désactivée. Elle vient alors des réglages du garage, dans le dossier «&#xa0;arena_defs&#xa0;» ou «&#xa0;hangar_defs&#xa0;».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Battle Result Music Enabled</source>
        <translation>Musique VELTRAM des résultats de bataille activée</translation>
    </message>
    <message>
        <source>Hangar Battle Result Music Off</source>
        <translation>Musique des résultats de bataille désactivée</translation>
    </message>
    <message>
        <source>Select your Lobby Ambiente. WoT Original Lobby Ambiente differs between Standard / Premium style.</source>
        <translation>Choisissez l’ambiance du garage. L’ambiance d’origine de WoT diffère entre le garage standard et le garage premium.</translation>
    </message>
    <message>
        <source>Hangar Ambient Sound</source>
        <translation>Ambiance du garage</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Si la case est décochée, l’ambiance de garage VELTRAM est désactivée. L’ambiance vient alors des réglages du garage, dans le dossier «&#xa0;arena_defs&#xa0;» ou «&#xa0;hangar_defs&#xa0;».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Ambient Enabled</source>
        <translation>Ambiance de garage VELTRAM activée</translation>
    </message>
    <message>
        <source>Ambiente Off</source>
        <translation>Ambiance désactivée</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Ambient</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Ambiance de garage personnalisée</translation>
    </message>
    <message>
        <source>Show Camouflage on your Tank.</source>
        <translation>Affiche le camouflage sur votre char.</translation>
    </message>
    <message>
        <source>Tank Camo in Hangar</source>
        <translation>Camouflage du char au garage</translation>
    </message>
    <message>
        <source>Camouflage Override</source>
        <translation>Remplacer le camouflage</translation>
    </message>
    <message>
        <source>If checked, Tank Camouflage read setting from Hangar settings.</source>
        <translation>Si la case est cochée, le camouflage du char suit les réglages du garage.</translation>
    </message>
    <message>
        <source>Override Tank Camouflage from Hangar Settings</source>
        <translation>Camouflage du char selon les réglages du garage</translation>
    </message>
    <message>
        <source>[Default] Last used</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[Default] Dernier utilisé</translation>
    </message>
    <message>
        <source>Summer only</source>
        <translation>Été uniquement</translation>
    </message>
    <message>
        <source>Winter only</source>
        <translation>Hiver uniquement</translation>
    </message>
    <message>
        <source>Desert only</source>
        <translation>Désert uniquement</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>This settings only for user, they know what they do. Show the hint of the expert settings, for detailed Informations.</source>
        <translation>Ces réglages sont réservés à ceux qui savent ce qu’ils font. Les infobulles des réglages experts les expliquent en détail.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Réglages experts</translation>
    </message>
    <message>
        <source>Activate Expert Audio Settings</source>
        <translation>Activer les réglages audio experts</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; all audio settings (light green) will be ignored. You MUST use own audio settings in &quot;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&quot;. Use this option only, if you know what you are doing.</source>
        <translation>Si «&#xa0;Activé&#xa0;» est coché, tous les réglages audio (vert clair) sont ignorés. Vous DEVEZ utiliser vos propres réglages audio dans «&#xa0;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&#xa0;». N’utilisez cette option que si vous savez ce que vous faites.</translation>
    </message>
    <message>
        <source>Expert Audio Settings Enabled</source>
        <translation>Réglages audio experts activés</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Activate Debug Mode</source>
        <translation>Activer le mode débogage</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; many infos will be written in python.log file. Use this option only for solving game crashes or testing purposed. Otherwise it could spam your log files.</source>
        <translation>Si «&#xa0;Activé&#xa0;» est coché, beaucoup d’informations sont écrites dans le fichier python.log. N’utilisez cette option que pour résoudre des plantages du jeu ou pour des tests. Sinon, vos fichiers journaux peuvent grossir énormément.</translation>
    </message>
    <message>
        <source>Debug Mode Enabled</source>
        <translation>Mode débogage activé</translation>
    </message>
    <message>
        <source>What kind of combat music should be played.</source>
        <translation>La musique à jouer en bataille.</translation>
    </message>
    <message>
        <source>Battle Music</source>
        <translation>Musique de bataille</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings.</source>
        <translation>Si la case est décochée, la musique de bataille VELTRAM est désactivée. La musique de bataille vient alors des réglages de la carte.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Music Enabled</source>
        <translation>Musique de bataille VELTRAM activée</translation>
    </message>
    <message>
        <source>Battle Music Silence</source>
        <translation>Bataille sans musique</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Battle Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Musique de bataille personnalisée</translation>
    </message>
    <message>
        <source>What kind of music in preload phase should be played.</source>
        <translation>La musique à jouer pendant le chargement de la bataille.</translation>
    </message>
    <message>
        <source>Battle Loading Music</source>
        <translation>Musique de chargement</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Loading Music is disabled. Battle Loading Music load from Map settings.</source>
        <translation>Si la case est décochée, la musique de chargement VELTRAM est désactivée. Elle vient alors des réglages de la carte.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Loading Music Enabled</source>
        <translation>Musique de chargement VELTRAM activée</translation>
    </message>
    <message>
        <source>Sound played when reloading gun.</source>
        <translation>Son joué au rechargement du canon.</translation>
    </message>
    <message>
        <source>Gun Reload Sound</source>
        <translation>Son de rechargement</translation>
    </message>
    <message>
        <source>[DEFAULT] Reload SFX Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Effet de rechargement</translation>
    </message>
    <message>
        <source>English Voice</source>
        <translation>Voix anglaise</translation>
    </message>
    <message>
        <source>German Voice</source>
        <translation>Voix allemande</translation>
    </message>
    <message>
        <source>Russian Voice </source>
        <translation>Voix russe</translation>
    </message>
    <message>
        <source>Original WoT Sound</source>
        <translation>Son d’origine de WoT</translation>
    </message>
    <message>
        <source>Sound played when enemy sighted.</source>
        <translation>Son joué quand un ennemi est repéré.</translation>
    </message>
    <message>
        <source>Enemy Sighted Sound</source>
        <translation>Son «&#xa0;ennemi repéré&#xa0;»</translation>
    </message>
    <message>
        <source>[DEFAULT] WoT Beep Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Bip de WoT</translation>
    </message>
    <message>
        <source>German  Voice</source>
        <translation>Voix allemande</translation>
    </message>
    <message>
        <source>Russian Voice</source>
        <translation>Voix russe</translation>
    </message>
    <message>
        <source>Type of the siren if the enemy team captures the ally base.</source>
        <translation>Type de sirène quand l’équipe ennemie capture la base alliée.</translation>
    </message>
    <message>
        <source>Ally Base Capture Siren</source>
        <translation>Sirène de capture de la base alliée</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Original WoT Siren</source>
        <translation>Sirène d’origine de WoT</translation>
    </message>
    <message>
        <source>Pulse Sound</source>
        <translation>Son pulsé</translation>
    </message>
    <message>
        <source>Sound played when Sixth Sense activated.</source>
        <translation>Son joué quand le sixième sens s’active.</translation>
    </message>
    <message>
        <source>Sixth Sense Sound</source>
        <translation>Son du sixième sens</translation>
    </message>
    <message>
        <source>Off [WG Settings]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Désactivé [WG Settings]</translation>
    </message>
    <message>
        <source>[DEFAULT] Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Minuteur [PHASE]</translation>
    </message>
    <message>
        <source>English Speak</source>
        <translation>Annonce en anglais</translation>
    </message>
    <message>
        <source>German  Speak</source>
        <translation>Annonce en allemand</translation>
    </message>
    <message>
        <source>Russian Speak</source>
        <translation>Annonce en russe</translation>
    </message>
    <message>
        <source>Timer   [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Minuteur [CLOCK]</translation>
    </message>
    <message>
        <source>English + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Anglais + minuteur [PHASE]</translation>
    </message>
    <message>
        <source>German  + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Allemand + minuteur [PHASE]</translation>
    </message>
    <message>
        <source>Russian + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Russe + minuteur [PHASE]</translation>
    </message>
    <message>
        <source>English + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Anglais + minuteur [CLOCK]</translation>
    </message>
    <message>
        <source>German  + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Allemand + minuteur [CLOCK]</translation>
    </message>
    <message>
        <source>Russian + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Russe + minuteur [CLOCK]</translation>
    </message>
    <message>
        <source>English + Display Timer</source>
        <translation>Anglais + minuteur affiché</translation>
    </message>
    <message>
        <source>German  + Display Timer</source>
        <translation>Allemand + minuteur affiché</translation>
    </message>
    <message>
        <source>Russian + Display Timer</source>
        <translation>Russe + minuteur affiché</translation>
    </message>
    <message>
        <source>Type of the siren if the ally team captures the enemy base.</source>
        <translation>Type de sirène quand l’équipe alliée capture la base ennemie.</translation>
    </message>
    <message>
        <source>Enemy Base Capture Siren</source>
        <translation>Sirène de capture de la base ennemie</translation>
    </message>
    <message>
        <source>[DEFAULT] Off</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Désactivé</translation>
    </message>
    <message>
        <source>Duration of the SixthSense Indicator</source>
        <translation>Durée de l’indicateur du sixième sens</translation>
    </message>
    <message>
        <source>Sixth Sense Duration</source>
        <translation>Durée du sixième sens</translation>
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
        <translation>Options des voix de la communication de bataille 2.0&#xa0;: messages personnels et réponses</translation>
    </message>
    <message>
        <source>InBattleChat Voice Sound</source>
        <translation>Voix du chat de bataille</translation>
    </message>
    <message>
        <source>[OFF] Disable voices</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Voix désactivées</translation>
    </message>
    <message>
        <source>Acoustic signal before combat ends. 
Differs between: 5min, 3min, 1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you will use Pellmors UT Anouncer set Battletimer to &quot;OFF&quot;.</source>
        <translation>Signal sonore avant la fin de la bataille.
Distingue&#xa0;: 5 min, 3 min, 1 min, 30 s, 5 s. Incompatible avec Pellmors UT Anouncer. Si vous utilisez Pellmors UT Anouncer, réglez le minuteur de bataille sur «&#xa0;Désactivé&#xa0;».</translation>
    </message>
    <message>
        <source>Battletimer</source>
        <translation>Minuteur de bataille</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Anglais</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Allemand</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Russe</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 &quot;Ping&quot; sound</source>
        <translation>Options du son «&#xa0;ping&#xa0;» de la communication de bataille 2.0</translation>
    </message>
    <message>
        <source>In Battle Chat FX (Ping) Sound</source>
        <translation>Son du ping dans le chat de bataille</translation>
    </message>
    <message>
        <source>[OFF] Disable all pings</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Tous les pings désactivés</translation>
    </message>
    <message>
        <source>[OLD WG] Old WoT befor 1.10</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OLD WG] Ancien WoT avant 1.10</translation>
    </message>
    <message>
        <source>Plays a sound when tank is burning.</source>
        <translation>Joue un son quand le char est en feu.</translation>
    </message>
    <message>
        <source>Fire Alert</source>
        <translation>Alerte incendie</translation>
    </message>
    <message>
        <source>Beep Sound</source>
        <translation>Bip</translation>
    </message>
    <message>
        <source>[CUSTOM] (CDP Path in FMOD)</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] (chemin CDP dans FMOD)</translation>
    </message>
    <message>
        <source>If checked, VELTRAM Battle Ambient is enabled.</source>
        <translation>Si la case est cochée, l’ambiance de bataille VELTRAM est activée.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Ambient  (Battlegroundsound) Enabled</source>
        <translation>Ambiance de bataille VELTRAM (sons du champ de bataille) activée</translation>
    </message>
    <message>
        <source>If checked, in Battle Music and Battle Ambient Sound Set -6db</source>
        <translation>Si la case est cochée, la musique et l’ambiance de bataille baissent de 6 dB</translation>
    </message>
    <message>
        <source>Battle: Lower Sound in Snipermode Enabled</source>
        <translation>Bataille&#xa0;: son plus bas en mode sniper</translation>
    </message>
    <message>
        <source>Enable or Disable BaseCapture Siren Modul</source>
        <translation>Active ou désactive le module de sirène de capture de base</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod</source>
        <translation>Sirène de capture de base</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod Enabled</source>
        <translation>Sirène de capture de base activée</translation>
    </message>
    <message>
        <source>Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)</source>
        <translation>Active ou désactive le son MP3 (le fichier MP3 doit être copié dans res/audioww)</translation>
    </message>
    <message>
        <source>CustomMP3</source>
        <translation>CustomMP3</translation>
    </message>
    <message>
        <source>CustomMP3 Enabled</source>
        <translation>CustomMP3 activé</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</source>
        <translation>Active ou désactive l’icône personnalisée du sixième sens (sixthsense.png doit être copié dans res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>CustomIcon</source>
        <translation>CustomIcon</translation>
    </message>
    <message>
        <source>CustomIcon Enabled</source>
        <translation>CustomIcon activé</translation>
    </message>
    <message>
        <source>If checked, Camouflage will be erased from all tank in battle.</source>
        <translation>Si la case est cochée, le camouflage de tous les chars est retiré en bataille.</translation>
    </message>
    <message>
        <source>Battle Camo Remover</source>
        <translation>Retirer le camouflage en bataille</translation>
    </message>
    <message>
        <source>Erase Camouflage in Battle</source>
        <translation>Retirer le camouflage en bataille</translation>
    </message>
    <message>
        <source>If checked, Paints will be erased from all tank in battle.</source>
        <translation>Si la case est cochée, la peinture de tous les chars est retirée en bataille.</translation>
    </message>
    <message>
        <source>Battle Paint Remover</source>
        <translation>Retirer la peinture en bataille</translation>
    </message>
    <message>
        <source>Erase Paint in Battle</source>
        <translation>Retirer la peinture en bataille</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; Clan Logos will be erased from tank in hangar / battle.</source>
        <translation>Si «&#xa0;Activé&#xa0;» est coché, les emblèmes de clan sont retirés des chars au garage et en bataille.</translation>
    </message>
    <message>
        <source>Clan Logo Remover</source>
        <translation>Retirer les emblèmes de clan</translation>
    </message>
    <message>
        <source>Erase Clan Logos from Tank</source>
        <translation>Retirer les emblèmes de clan du char</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; ALL Decals (Clan Logos / National Decal / Custom Inscriptions) will be erased from tank in hangar / battle.</source>
        <translation>Si «&#xa0;Activé&#xa0;» est coché, TOUS les emblèmes et inscriptions (emblèmes de clan, emblèmes nationaux, inscriptions personnalisées) sont retirés des chars au garage et en bataille.</translation>
    </message>
    <message>
        <source>Decal Remover</source>
        <translation>Retirer les emblèmes</translation>
    </message>
    <message>
        <source>Erase Decals from Tank</source>
        <translation>Retirer les emblèmes du char</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM GUI Button/Carousell Sound</source>
        <translation>Active ou désactive le son VELTRAM des boutons et du carrousel</translation>
    </message>
    <message>
        <source>GUI Button Sound</source>
        <translation>Son des boutons de l’interface</translation>
    </message>
    <message>
        <source>Show Tarnwick Customization Hangar by default</source>
        <translation>Afficher par défaut le garage de personnalisation Tarnwick</translation>
    </message>
    <message>
        <source>Show Customization Hangar</source>
        <translation>Afficher le garage de personnalisation</translation>
    </message>
    <message>
        <source>Enable or Disable RED Button Sound for Login and Fightbutton</source>
        <translation>Active ou désactive le son du bouton rouge pour la connexion et le bouton «&#xa0;Bataille&#xa0;!&#xa0;»</translation>
    </message>
    <message>
        <source>RED Button Sound</source>
        <translation>Son du bouton rouge</translation>
    </message>
    <message>
        <source>Custom Hangars</source>
        <translation>Garages personnalisés</translation>
    </message>
    <message>
        <source>Homepage of Tarnwick Hangars.</source>
        <translation>Site de Tarnwick Hangars.</translation>
    </message>
    <message>
        <source>VELTRAM Homepage</source>
        <translation>Site de VELTRAM</translation>
    </message>
    <message>
        <source>VELTRAM Homepage. You can download here all updates and addons.</source>
        <translation>Site de VELTRAM. Vous pouvez y télécharger toutes les mises à jour et extensions.</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Faire un don</translation>
    </message>
    <message>
        <source>You can donate us, if you like this mod.</source>
        <translation>Si ce mod vous plaît, vous pouvez nous faire un don.</translation>
    </message>
    <message>
        <source>Enable or Disable  Sound when Ribbon Panel Show/UnShow</source>
        <translation>Active ou désactive le son à l’affichage et au masquage du panneau des rubans</translation>
    </message>
    <message>
        <source>Ribbon Panel Sound</source>
        <translation>Son du panneau des rubans</translation>
    </message>
    <message>
        <source>Plays a sound like a bell if you make a critical hit (Gun / Treads) on an enemy tank.</source>
        <translation>Joue un son de cloche quand vous infligez un coup critique (canon / chenilles) à un char ennemi.</translation>
    </message>
    <message>
        <source>Critical Hit Bell Enabled</source>
        <translation>Cloche de coup critique activée</translation>
    </message>
    <message>
        <source>Enable or Disable Sound when Ally killed from Enemy</source>
        <translation>Active ou désactive le son quand un allié est détruit par un ennemi</translation>
    </message>
    <message>
        <source>Ally killed by Enemy Sound</source>
        <translation>Son «&#xa0;allié détruit&#xa0;»</translation>
    </message>
    <message>
        <source>Plays a sound when Ammo Bay is critical.</source>
        <translation>Joue un son quand le râtelier de munitions est endommagé.</translation>
    </message>
    <message>
        <source>Critical Ammo Bay</source>
        <translation>Râtelier de munitions endommagé</translation>
    </message>
    <message>
        <source>Sound played when gun full focused.</source>
        <translation>Son joué quand la visée est complète.</translation>
    </message>
    <message>
        <source>Sight Convergence Sound</source>
        <translation>Son de visée complète</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM Sound for activate Equipment in Battle</source>
        <extracomment>Consumables, as the game calls them (repair kit, first aid kit, fire extinguisher), not equipment.</extracomment>
        <translation>Active ou désactive le son VELTRAM à l’utilisation d’un consommable en bataille</translation>
    </message>
    <message>
        <source>Battle Equipment Sound</source>
        <extracomment>The sound when the player uses a consumable in battle (repair kit, first aid kit, fire extinguisher). The game calls these consumables, not equipment: use the game&apos;s word for consumables.</extracomment>
        <translation>Son des consommables en bataille</translation>
    </message>
    <message>
        <source>No SOUNDBANK for Music found. Function disabled</source>
        <translation>Aucune SOUNDBANK de musique trouvée. Fonction désactivée</translation>
    </message>
    <message>
        <source>Engine Sounds Mod Available</source>
        <translation>Mod des sons des moteurs disponible</translation>
    </message>
    <message>
        <source>Gun Sounds Mod Available</source>
        <translation>Mod des sons des canons disponible</translation>
    </message>
    <message>
        <source>Hit Sounds Mod Available</source>
        <translation>Mod des sons des impacts disponible</translation>
    </message>
    <message>
        <source>IngameVoice Sound Mod Available</source>
        <translation>Mod des voix disponible</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to %1scripts/client/gui/mods/veltram)</source>
        <extracomment>%1 is the game&apos;s res_mods folder, ending in a slash.</extracomment>
        <translation>Active ou désactive l’icône personnalisée du sixième sens (sixthsense.png doit être copié dans %1scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>Another program changed this file after this window opened:

%1

Overwrite it with the settings shown here?</source>
        <translation>Un autre programme a modifié ce fichier après l’ouverture de cette fenêtre&#xa0;:

%1

L’écraser avec les réglages affichés ici&#xa0;?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Écraser</translation>
    </message>
</context>
<context>
    <name>veltram::CopyWorker</name>
    <message>
        <source>Copying %1/%2</source>
        <extracomment>%1 is a folder below res_mods, %2 a file in it.</extracomment>
        <translation>Copie de %1/%2</translation>
    </message>
</context>
<context>
    <name>veltram::GameUpdate</name>
    <message>
        <source>The game was updated from version %1 to version %2, and the settings for %2 differ from your choices in %1.

Bring your choices from %1 into %2?</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Le jeu a été mis à jour de la version %1 vers la version %2, et les réglages de la version %2 diffèrent de vos choix dans la version %1.

Reprendre vos choix de la version %1 dans la version %2&#xa0;?</translation>
    </message>
    <message>
        <source>Bring my choices</source>
        <extracomment>A button: the earlier version&apos;s choices replace those that the window shows.</extracomment>
        <translation>Reprendre mes choix</translation>
    </message>
    <message>
        <source>Keep these</source>
        <extracomment>A button: the window keeps the settings that it shows, those of the new version.</extracomment>
        <translation>Garder ces réglages</translation>
    </message>
    <message>
        <source>Your settings were found in the folder of version %1. Install Veltram for the new version %2 first.</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Vos réglages se trouvent dans le dossier de la version %1. Installez d’abord Veltram pour la nouvelle version %2.</translation>
    </message>
</context>
<context>
    <name>veltram::MessageBox</name>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>veltram::Pictures</name>
    <message>
        <source>Sound Mod Settings  -  Nations Edition</source>
        <extracomment>On the banner of the mod&apos;s edition with the nations&apos; flags, under VELTRAM; &quot;Nations Edition&quot; is the edition&apos;s name. At most about 336 px at 18 px bold.</extracomment>
        <translation>Réglages du mod sonore  -  Nations Edition</translation>
    </message>
    <message>
        <source>Sound Mod Settings</source>
        <extracomment>On the main window&apos;s banner, under VELTRAM. At most about 560 px at 18 px bold.</extracomment>
        <translation>Réglages du mod sonore</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Sons des moteurs</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Sons des canons</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Sons des impacts</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Voix en jeu</translation>
    </message>
    <message>
        <source>custom hangars</source>
        <extracomment>Small, in lower case, on the button to the custom hangars&apos; page, under HANGARS.</extracomment>
        <translation>garages personnalisés</translation>
    </message>
    <message>
        <source>homepage</source>
        <extracomment>Small, in lower case, on the button to the mod&apos;s homepage, under VELTRAM.</extracomment>
        <translation>site officiel</translation>
    </message>
    <message>
        <source>support the mod</source>
        <extracomment>Small, in lower case, on the button to the donation page, under DONATE.</extracomment>
        <translation>soutenir le mod</translation>
    </message>
</context>
<context>
    <name>veltram::Program</name>
    <message>
        <source>Select your World of Tanks directory!</source>
        <translation>Choisissez votre dossier World of Tanks&#xa0;!</translation>
    </message>
    <message>
        <source>World of Tanks directory</source>
        <extracomment>What could not be loaded, shown after &quot;Couldn&apos;t load:&quot;.</extracomment>
        <translation>dossier World of Tanks</translation>
    </message>
    <message>
        <source>res_mods path in paths.xml</source>
        <extracomment>What could not be loaded; res_mods and paths.xml are the game&apos;s own names.</extracomment>
        <translation>chemin res_mods dans paths.xml</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Couldn&apos;t load: %1
Execution stopped!</source>
        <extracomment>%1 is a folder, a file or an element of the settings file.</extracomment>
        <translation>Chargement impossible&#xa0;: %1
Exécution arrêtée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>veltram::SettingsDocument</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason: a sentence of ours that ends in a full stop, or the system&apos;s own words.</extracomment>
        <translation>Impossible d’enregistrer %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>le fichier est en lecture seule.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is in use by another program. Close that program and save again.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le fichier est utilisé par un autre programme. Fermez cet autre programme et enregistrez à nouveau.</translation>
    </message>
    <message>
        <source>Cannot save %1: the folder %2 is read-only.</source>
        <translation>Impossible d’enregistrer %1&#xa0;: le dossier %2 est en lecture seule.</translation>
    </message>
</context>
</TS>
