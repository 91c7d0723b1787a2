<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ClientQuestion</name>
    <message>
        <source>Choose the game whose Veltram settings you want to edit:</source>
        <translation>Elige el juego cuyos ajustes de Veltram quieres editar:</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Otra carpeta…</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>How a screen reader reads one client: what it is, then its folder.</extracomment>
        <translation>%1, en %2</translation>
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
        <translation>Test común</translation>
    </message>
    <message>
        <source>Public Test</source>
        <extracomment>Lesta&apos;s public test server of the game.</extracomment>
        <translation>Test público</translation>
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
        <translation>Veltram instalado</translation>
    </message>
    <message>
        <source>Veltram not installed</source>
        <translation>Veltram no instalado</translation>
    </message>
</context>
<context>
    <name>TFcopy</name>
    <message>
        <source>Copying Files</source>
        <translation>Copiando archivos</translation>
    </message>
    <message>
        <source>Configuring your WoT &quot;res_mods&quot; folder, for using
audio mods. Copying some needed files
from the &quot;res&quot; folder to your &quot;res_mods&quot; folder.

Please wait ...</source>
        <translation>Preparando tu carpeta «res_mods» de WoT para
mods de sonido. Copiando algunos archivos necesarios
de la carpeta «res» a tu carpeta «res_mods».

Espera, por favor…</translation>
    </message>
</context>
<context>
    <name>TFwarning</name>
    <message>
        <source>XVM Warning</source>
        <translation>Aviso de XVM</translation>
    </message>
    <message>
        <source>!!! XVM Detected !!!</source>
        <translation>¡¡¡ XVM detectado !!!</translation>
    </message>
    <message>
        <source>Please deactivated the XVM Sounds in your config</source>
        <translation>Desactiva los sonidos de XVM en tu configuración</translation>
    </message>
    <message>
        <source>Please deactivated:
&quot;XVM SixthSenseIcon&quot; in your XVM config
or
deactivated &quot;CustomIcon&quot;</source>
        <translation>Desactiva:
«XVM SixthSenseIcon» en tu configuración de XVM
o
«CustomIcon»</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Autores:</translation>
    </message>
    <message>
        <source>Mod Name:</source>
        <translation>Nombre del mod:</translation>
    </message>
    <message>
        <source>Mod Version:</source>
        <translation>Versión del mod:</translation>
    </message>
    <message>
        <source>Needed WoT Version:</source>
        <translation>Versión de WoT necesaria:</translation>
    </message>
    <message>
        <source>WoT Client Version:</source>
        <translation>Versión del cliente de WoT:</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WoT Client.</source>
        <translation>No se encontró el cliente de WoT.</translation>
    </message>
    <message>
        <source>Last Change:</source>
        <translation>Último cambio:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Veltram brings new sounds to World of Tanks: hangar and battle music, ambient sounds, gun, engine and hit sounds, crew voices, alerts and interface sounds.
Every part can be switched on or off here; your choices are saved in VELTRAM.xml in your res_mods folder.

Credits:
Sound design and mixing: the Veltram Sound Team
Hangar ambience recordings: the Veltram field recording crew
Testing: the Veltram community testers
Thanks to everyone who sent recordings, bug reports and ideas.</source>
        <translation>Veltram trae nuevos sonidos a World of Tanks: música del garaje y de batalla, sonidos ambientales, sonidos de cañones, motores e impactos, voces de la tripulación, avisos y sonidos de la interfaz.
Cada parte se puede activar o desactivar aquí; tus elecciones se guardan en VELTRAM.xml en tu carpeta res_mods.

Créditos:
Diseño y mezcla de sonido: el Veltram Sound Team
Grabaciones ambientales del garaje: el equipo de grabación de campo de Veltram
Pruebas: los probadores de la comunidad de Veltram
Gracias a todos los que enviaron grabaciones, informes de errores e ideas.</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Historial de cambios</translation>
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
        <translation>Logotipo de VELTRAM</translation>
    </message>
    <message>
        <source>Close without saving.</source>
        <translation>Cerrar sin guardar.</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Cancelar y cerrar</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Ayuda e información</translation>
    </message>
    <message>
        <source>Help and Information.</source>
        <translation>Ayuda e información.</translation>
    </message>
    <message>
        <source>Close with saving.</source>
        <translation>Cerrar guardando.</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Guardar y cerrar</translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation>Mods disponibles:</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <translation>Sonidos de motor</translation>
    </message>
    <message>
        <source>Engine Sounds Mod NOT Available</source>
        <translation>Mod de sonidos de motor NO disponible</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <translation>Sonidos de cañón</translation>
    </message>
    <message>
        <source>Gun Sounds Mod NOT Available</source>
        <translation>Mod de sonidos de cañón NO disponible</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <translation>Sonidos de impacto</translation>
    </message>
    <message>
        <source>Hit Sounds Mod NOT Available</source>
        <translation>Mod de sonidos de impacto NO disponible</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <translation>Voces del juego</translation>
    </message>
    <message>
        <source>IngameVoices Sound Mod NOT Available</source>
        <translation>Mod de voces NO disponible</translation>
    </message>
    <message>
        <source>Select your Lobby Music. WoT Original Lobby Music differs between Standard / Premium style.</source>
        <translation>Elige la música del garaje. La música original de WoT es distinta en el garaje estándar y en el prémium.</translation>
    </message>
    <message>
        <source>Hangar Music</source>
        <translation>Música del garaje</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Si no está marcada, la música de garaje de VELTRAM está desactivada. La música del garaje sale entonces de los ajustes del garaje, de la carpeta «arena_defs» o «hangar_defs».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Music Enabled</source>
        <translation>Música de garaje de VELTRAM activada</translation>
    </message>
    <message>
        <source>Hangar Music Silence</source>
        <translation>Garaje sin música</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Música de garaje propia</translation>
    </message>
    <message>
        <source>This is the Music that will be played after a match if you see the combat report.</source>
        <translation>Esta música suena después de una batalla, cuando ves los resultados de la batalla.</translation>
    </message>
    <message>
        <source>Hangar BattleResult Music</source>
        <translation>Música de resultados de batalla</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Si no está marcada, la música de resultados de batalla de VELTRAM está desactivada. Sale entonces de los ajustes del garaje, de la carpeta «arena_defs» o «hangar_defs».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Battle Result Music Enabled</source>
        <translation>Música de resultados de batalla de VELTRAM activada</translation>
    </message>
    <message>
        <source>Hangar Battle Result Music Off</source>
        <translation>Música de resultados de batalla desactivada</translation>
    </message>
    <message>
        <source>Select your Lobby Ambiente. WoT Original Lobby Ambiente differs between Standard / Premium style.</source>
        <translation>Elige el ambiente del garaje. El ambiente original de WoT es distinto en el garaje estándar y en el prémium.</translation>
    </message>
    <message>
        <source>Hangar Ambient Sound</source>
        <translation>Sonido ambiental del garaje</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Si no está marcada, el ambiente de garaje de VELTRAM está desactivado. El ambiente sale entonces de los ajustes del garaje, de la carpeta «arena_defs» o «hangar_defs».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Ambient Enabled</source>
        <translation>Ambiente de garaje de VELTRAM activado</translation>
    </message>
    <message>
        <source>Ambiente Off</source>
        <translation>Ambiente desactivado</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Ambient</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Ambiente de garaje propio</translation>
    </message>
    <message>
        <source>Show Camouflage on your Tank.</source>
        <translation>Muestra el camuflaje en tu tanque.</translation>
    </message>
    <message>
        <source>Tank Camo in Hangar</source>
        <translation>Camuflaje del tanque en el garaje</translation>
    </message>
    <message>
        <source>Camouflage Override</source>
        <translation>Sustituir camuflaje</translation>
    </message>
    <message>
        <source>If checked, Tank Camouflage read setting from Hangar settings.</source>
        <translation>Si está marcada, el camuflaje del tanque sigue los ajustes del garaje.</translation>
    </message>
    <message>
        <source>Override Tank Camouflage from Hangar Settings</source>
        <translation>Camuflaje del tanque según los ajustes del garaje</translation>
    </message>
    <message>
        <source>[Default] Last used</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[Default] El último usado</translation>
    </message>
    <message>
        <source>Summer only</source>
        <translation>Solo verano</translation>
    </message>
    <message>
        <source>Winter only</source>
        <translation>Solo invierno</translation>
    </message>
    <message>
        <source>Desert only</source>
        <translation>Solo desierto</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Aleatorio</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>This settings only for user, they know what they do. Show the hint of the expert settings, for detailed Informations.</source>
        <translation>Estos ajustes son solo para quien sabe lo que hace. Las descripciones de los ajustes avanzados los explican en detalle.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Ajustes avanzados</translation>
    </message>
    <message>
        <source>Activate Expert Audio Settings</source>
        <translation>Activar ajustes de audio avanzados</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; all audio settings (light green) will be ignored. You MUST use own audio settings in &quot;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&quot;. Use this option only, if you know what you are doing.</source>
        <translation>Si «Activado» está marcado, se ignoran todos los ajustes de audio (verde claro). DEBES usar tus propios ajustes de audio en «.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml». Usa esta opción solo si sabes lo que haces.</translation>
    </message>
    <message>
        <source>Expert Audio Settings Enabled</source>
        <translation>Ajustes de audio avanzados activados</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Activate Debug Mode</source>
        <translation>Activar modo de depuración</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; many infos will be written in python.log file. Use this option only for solving game crashes or testing purposed. Otherwise it could spam your log files.</source>
        <translation>Si «Activado» está marcado, se escribe mucha información en el archivo python.log. Usa esta opción solo para resolver cierres del juego o para pruebas. Si no, tus archivos de registro pueden crecer muchísimo.</translation>
    </message>
    <message>
        <source>Debug Mode Enabled</source>
        <translation>Modo de depuración activado</translation>
    </message>
    <message>
        <source>What kind of combat music should be played.</source>
        <translation>Qué música de batalla debe sonar.</translation>
    </message>
    <message>
        <source>Battle Music</source>
        <translation>Música de batalla</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings.</source>
        <translation>Si no está marcada, la música de batalla de VELTRAM está desactivada. La música de batalla sale entonces de los ajustes del mapa.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Music Enabled</source>
        <translation>Música de batalla de VELTRAM activada</translation>
    </message>
    <message>
        <source>Battle Music Silence</source>
        <translation>Batalla sin música</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Battle Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Música de batalla propia</translation>
    </message>
    <message>
        <source>What kind of music in preload phase should be played.</source>
        <translation>Qué música debe sonar en la pantalla de carga.</translation>
    </message>
    <message>
        <source>Battle Loading Music</source>
        <translation>Música de la pantalla de carga</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Loading Music is disabled. Battle Loading Music load from Map settings.</source>
        <translation>Si no está marcada, la música de carga de VELTRAM está desactivada. Sale entonces de los ajustes del mapa.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Loading Music Enabled</source>
        <translation>Música de carga de VELTRAM activada</translation>
    </message>
    <message>
        <source>Sound played when reloading gun.</source>
        <translation>Sonido al recargar el cañón.</translation>
    </message>
    <message>
        <source>Gun Reload Sound</source>
        <translation>Sonido de recarga</translation>
    </message>
    <message>
        <source>[DEFAULT] Reload SFX Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Efecto de recarga</translation>
    </message>
    <message>
        <source>English Voice</source>
        <translation>Voz en inglés</translation>
    </message>
    <message>
        <source>German Voice</source>
        <translation>Voz en alemán</translation>
    </message>
    <message>
        <source>Russian Voice </source>
        <translation>Voz en ruso</translation>
    </message>
    <message>
        <source>Original WoT Sound</source>
        <translation>Sonido original de WoT</translation>
    </message>
    <message>
        <source>Sound played when enemy sighted.</source>
        <translation>Sonido al detectar a un enemigo.</translation>
    </message>
    <message>
        <source>Enemy Sighted Sound</source>
        <translation>Sonido de enemigo detectado</translation>
    </message>
    <message>
        <source>[DEFAULT] WoT Beep Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Pitido de WoT</translation>
    </message>
    <message>
        <source>German  Voice</source>
        <translation>Voz en alemán</translation>
    </message>
    <message>
        <source>Russian Voice</source>
        <translation>Voz en ruso</translation>
    </message>
    <message>
        <source>Type of the siren if the enemy team captures the ally base.</source>
        <translation>Tipo de sirena cuando el equipo enemigo captura la base aliada.</translation>
    </message>
    <message>
        <source>Ally Base Capture Siren</source>
        <translation>Sirena de captura de la base aliada</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Original WoT Siren</source>
        <translation>Sirena original de WoT</translation>
    </message>
    <message>
        <source>Pulse Sound</source>
        <translation>Sonido de pulso</translation>
    </message>
    <message>
        <source>Sound played when Sixth Sense activated.</source>
        <translation>Sonido al activarse el sexto sentido.</translation>
    </message>
    <message>
        <source>Sixth Sense Sound</source>
        <translation>Sonido del sexto sentido</translation>
    </message>
    <message>
        <source>Off [WG Settings]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Desactivado [WG Settings]</translation>
    </message>
    <message>
        <source>[DEFAULT] Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Temporizador [PHASE]</translation>
    </message>
    <message>
        <source>English Speak</source>
        <translation>Aviso en inglés</translation>
    </message>
    <message>
        <source>German  Speak</source>
        <translation>Aviso en alemán</translation>
    </message>
    <message>
        <source>Russian Speak</source>
        <translation>Aviso en ruso</translation>
    </message>
    <message>
        <source>Timer   [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Temporizador [CLOCK]</translation>
    </message>
    <message>
        <source>English + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Inglés + temporizador [PHASE]</translation>
    </message>
    <message>
        <source>German  + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Alemán + temporizador [PHASE]</translation>
    </message>
    <message>
        <source>Russian + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Ruso + temporizador [PHASE]</translation>
    </message>
    <message>
        <source>English + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Inglés + temporizador [CLOCK]</translation>
    </message>
    <message>
        <source>German  + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Alemán + temporizador [CLOCK]</translation>
    </message>
    <message>
        <source>Russian + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Ruso + temporizador [CLOCK]</translation>
    </message>
    <message>
        <source>English + Display Timer</source>
        <translation>Inglés + temporizador en pantalla</translation>
    </message>
    <message>
        <source>German  + Display Timer</source>
        <translation>Alemán + temporizador en pantalla</translation>
    </message>
    <message>
        <source>Russian + Display Timer</source>
        <translation>Ruso + temporizador en pantalla</translation>
    </message>
    <message>
        <source>Type of the siren if the ally team captures the enemy base.</source>
        <translation>Tipo de sirena cuando el equipo aliado captura la base enemiga.</translation>
    </message>
    <message>
        <source>Enemy Base Capture Siren</source>
        <translation>Sirena de captura de la base enemiga</translation>
    </message>
    <message>
        <source>[DEFAULT] Off</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Desactivado</translation>
    </message>
    <message>
        <source>Duration of the SixthSense Indicator</source>
        <translation>Duración del indicador del sexto sentido</translation>
    </message>
    <message>
        <source>Sixth Sense Duration</source>
        <translation>Duración del sexto sentido</translation>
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
        <translation>Opciones de las voces de la comunicación en batalla 2.0: mensajes personales y respuestas</translation>
    </message>
    <message>
        <source>InBattleChat Voice Sound</source>
        <translation>Voces del chat de batalla</translation>
    </message>
    <message>
        <source>[OFF] Disable voices</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Sin voces</translation>
    </message>
    <message>
        <source>Acoustic signal before combat ends. 
Differs between: 5min, 3min, 1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you will use Pellmors UT Anouncer set Battletimer to &quot;OFF&quot;.</source>
        <translation>Señal acústica antes del final de la batalla.
Distingue: 5 min, 3 min, 1 min, 30 s, 5 s. No es compatible con Pellmors UT Anouncer. Si usas Pellmors UT Anouncer, pon el temporizador de batalla en «Desactivado».</translation>
    </message>
    <message>
        <source>Battletimer</source>
        <translation>Temporizador de batalla</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Inglés</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Alemán</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Ruso</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 &quot;Ping&quot; sound</source>
        <translation>Opciones del sonido «ping» de la comunicación en batalla 2.0</translation>
    </message>
    <message>
        <source>In Battle Chat FX (Ping) Sound</source>
        <translation>Sonido de ping del chat de batalla</translation>
    </message>
    <message>
        <source>[OFF] Disable all pings</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Sin pings</translation>
    </message>
    <message>
        <source>[OLD WG] Old WoT befor 1.10</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OLD WG] WoT antiguo, antes de 1.10</translation>
    </message>
    <message>
        <source>Plays a sound when tank is burning.</source>
        <translation>Suena cuando el tanque está ardiendo.</translation>
    </message>
    <message>
        <source>Fire Alert</source>
        <translation>Alarma de incendio</translation>
    </message>
    <message>
        <source>Beep Sound</source>
        <translation>Pitido</translation>
    </message>
    <message>
        <source>[CUSTOM] (CDP Path in FMOD)</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] (ruta CDP en FMOD)</translation>
    </message>
    <message>
        <source>If checked, VELTRAM Battle Ambient is enabled.</source>
        <translation>Si está marcada, el ambiente de batalla de VELTRAM está activado.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Ambient  (Battlegroundsound) Enabled</source>
        <translation>Ambiente de batalla de VELTRAM (sonido del campo de batalla) activado</translation>
    </message>
    <message>
        <source>If checked, in Battle Music and Battle Ambient Sound Set -6db</source>
        <translation>Si está marcada, la música y el ambiente de batalla bajan 6 dB</translation>
    </message>
    <message>
        <source>Battle: Lower Sound in Snipermode Enabled</source>
        <translation>Batalla: sonido más bajo en modo francotirador</translation>
    </message>
    <message>
        <source>Enable or Disable BaseCapture Siren Modul</source>
        <translation>Activa o desactiva el módulo de sirena de captura de base</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod</source>
        <translation>Sirena de captura de base</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod Enabled</source>
        <translation>Sirena de captura de base activada</translation>
    </message>
    <message>
        <source>Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)</source>
        <translation>Activa o desactiva el sonido MP3 (hay que copiar el archivo MP3 en res/audioww)</translation>
    </message>
    <message>
        <source>CustomMP3</source>
        <translation>CustomMP3</translation>
    </message>
    <message>
        <source>CustomMP3 Enabled</source>
        <translation>CustomMP3 activado</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</source>
        <translation>Activa o desactiva el icono propio del sexto sentido (hay que copiar sixthsense.png en res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>CustomIcon</source>
        <translation>CustomIcon</translation>
    </message>
    <message>
        <source>CustomIcon Enabled</source>
        <translation>CustomIcon activado</translation>
    </message>
    <message>
        <source>If checked, Camouflage will be erased from all tank in battle.</source>
        <translation>Si está marcada, se quita el camuflaje de todos los tanques en batalla.</translation>
    </message>
    <message>
        <source>Battle Camo Remover</source>
        <translation>Quitar camuflaje en batalla</translation>
    </message>
    <message>
        <source>Erase Camouflage in Battle</source>
        <translation>Quitar camuflaje en batalla</translation>
    </message>
    <message>
        <source>If checked, Paints will be erased from all tank in battle.</source>
        <translation>Si está marcada, se quita la pintura de todos los tanques en batalla.</translation>
    </message>
    <message>
        <source>Battle Paint Remover</source>
        <translation>Quitar pintura en batalla</translation>
    </message>
    <message>
        <source>Erase Paint in Battle</source>
        <translation>Quitar pintura en batalla</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; Clan Logos will be erased from tank in hangar / battle.</source>
        <translation>Si «Activado» está marcado, se quitan los emblemas de clan de los tanques en el garaje y en batalla.</translation>
    </message>
    <message>
        <source>Clan Logo Remover</source>
        <translation>Quitar emblemas de clan</translation>
    </message>
    <message>
        <source>Erase Clan Logos from Tank</source>
        <translation>Quitar emblemas de clan del tanque</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; ALL Decals (Clan Logos / National Decal / Custom Inscriptions) will be erased from tank in hangar / battle.</source>
        <translation>Si «Activado» está marcado, se quitan TODOS los emblemas e inscripciones (emblemas de clan, emblemas nacionales, inscripciones propias) de los tanques en el garaje y en batalla.</translation>
    </message>
    <message>
        <source>Decal Remover</source>
        <translation>Quitar emblemas</translation>
    </message>
    <message>
        <source>Erase Decals from Tank</source>
        <translation>Quitar emblemas del tanque</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM GUI Button/Carousell Sound</source>
        <translation>Activa o desactiva el sonido VELTRAM de los botones y del carrusel</translation>
    </message>
    <message>
        <source>GUI Button Sound</source>
        <translation>Sonido de los botones de la interfaz</translation>
    </message>
    <message>
        <source>Show Tarnwick Customization Hangar by default</source>
        <translation>Mostrar por defecto el garaje de personalización de Tarnwick</translation>
    </message>
    <message>
        <source>Show Customization Hangar</source>
        <translation>Mostrar garaje de personalización</translation>
    </message>
    <message>
        <source>Enable or Disable RED Button Sound for Login and Fightbutton</source>
        <translation>Activa o desactiva el sonido del botón rojo para el inicio de sesión y el botón «¡Batalla!»</translation>
    </message>
    <message>
        <source>RED Button Sound</source>
        <translation>Sonido del botón rojo</translation>
    </message>
    <message>
        <source>Custom Hangars</source>
        <translation>Garajes propios</translation>
    </message>
    <message>
        <source>Homepage of Tarnwick Hangars.</source>
        <translation>Página de Tarnwick Hangars.</translation>
    </message>
    <message>
        <source>VELTRAM Homepage</source>
        <translation>Página de VELTRAM</translation>
    </message>
    <message>
        <source>VELTRAM Homepage. You can download here all updates and addons.</source>
        <translation>Página de VELTRAM. Aquí puedes descargar todas las actualizaciones y complementos.</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Donar</translation>
    </message>
    <message>
        <source>You can donate us, if you like this mod.</source>
        <translation>Si te gusta este mod, puedes hacernos un donativo.</translation>
    </message>
    <message>
        <source>Enable or Disable  Sound when Ribbon Panel Show/UnShow</source>
        <translation>Activa o desactiva el sonido al mostrar y ocultar el panel de cintas</translation>
    </message>
    <message>
        <source>Ribbon Panel Sound</source>
        <translation>Sonido del panel de cintas</translation>
    </message>
    <message>
        <source>Plays a sound like a bell if you make a critical hit (Gun / Treads) on an enemy tank.</source>
        <translation>Suena una campana cuando haces un impacto crítico (cañón / cadenas) a un tanque enemigo.</translation>
    </message>
    <message>
        <source>Critical Hit Bell Enabled</source>
        <translation>Campana de impacto crítico activada</translation>
    </message>
    <message>
        <source>Enable or Disable Sound when Ally killed from Enemy</source>
        <translation>Activa o desactiva el sonido cuando un enemigo destruye a un aliado</translation>
    </message>
    <message>
        <source>Ally killed by Enemy Sound</source>
        <translation>Sonido de aliado destruido</translation>
    </message>
    <message>
        <source>Plays a sound when Ammo Bay is critical.</source>
        <translation>Suena cuando la estiba de munición está dañada.</translation>
    </message>
    <message>
        <source>Critical Ammo Bay</source>
        <translation>Estiba de munición dañada</translation>
    </message>
    <message>
        <source>Sound played when gun full focused.</source>
        <translation>Sonido cuando el cañón está totalmente apuntado.</translation>
    </message>
    <message>
        <source>Sight Convergence Sound</source>
        <translation>Sonido de apuntado completo</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM Sound for activate Equipment in Battle</source>
        <extracomment>Consumables, as the game calls them (repair kit, first aid kit, fire extinguisher), not equipment.</extracomment>
        <translation>Activa o desactiva el sonido VELTRAM al usar consumibles en batalla</translation>
    </message>
    <message>
        <source>Battle Equipment Sound</source>
        <extracomment>The sound when the player uses a consumable in battle (repair kit, first aid kit, fire extinguisher). The game calls these consumables, not equipment: use the game&apos;s word for consumables.</extracomment>
        <translation>Sonido de consumibles en batalla</translation>
    </message>
    <message>
        <source>No SOUNDBANK for Music found. Function disabled</source>
        <translation>No se encontró ningún SOUNDBANK de música. Función desactivada</translation>
    </message>
    <message>
        <source>Engine Sounds Mod Available</source>
        <translation>Mod de sonidos de motor disponible</translation>
    </message>
    <message>
        <source>Gun Sounds Mod Available</source>
        <translation>Mod de sonidos de cañón disponible</translation>
    </message>
    <message>
        <source>Hit Sounds Mod Available</source>
        <translation>Mod de sonidos de impacto disponible</translation>
    </message>
    <message>
        <source>IngameVoice Sound Mod Available</source>
        <translation>Mod de voces disponible</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to %1scripts/client/gui/mods/veltram)</source>
        <extracomment>%1 is the game&apos;s res_mods folder, ending in a slash.</extracomment>
        <translation>Activa o desactiva el icono propio del sexto sentido (hay que copiar sixthsense.png en %1scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>Another program changed this file after this window opened:

%1

Overwrite it with the settings shown here?</source>
        <translation>Otro programa ha cambiado este archivo después de abrirse esta ventana:

%1

¿Sobrescribirlo con los ajustes que se muestran aquí?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Sobrescribir</translation>
    </message>
</context>
<context>
    <name>veltram::CopyWorker</name>
    <message>
        <source>Copying %1/%2</source>
        <extracomment>%1 is a folder below res_mods, %2 a file in it.</extracomment>
        <translation>Copiando %1/%2</translation>
    </message>
</context>
<context>
    <name>veltram::GameUpdate</name>
    <message>
        <source>The game was updated from version %1 to version %2, and the settings for %2 differ from your choices in %1.

Bring your choices from %1 into %2?</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>El juego se ha actualizado de la versión %1 a la versión %2, y los ajustes de la %2 son distintos de tus elecciones en la %1.

¿Traer tus elecciones de la versión %1 a la versión %2?</translation>
    </message>
    <message>
        <source>Bring my choices</source>
        <extracomment>A button: the earlier version&apos;s choices replace those that the window shows.</extracomment>
        <translation>Traer mis elecciones</translation>
    </message>
    <message>
        <source>Keep these</source>
        <extracomment>A button: the window keeps the settings that it shows, those of the new version.</extracomment>
        <translation>Conservar estos</translation>
    </message>
    <message>
        <source>Your settings were found in the folder of version %1. Install Veltram for the new version %2 first.</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Tus ajustes están en la carpeta de la versión %1. Instala primero Veltram para la nueva versión %2.</translation>
    </message>
</context>
<context>
    <name>veltram::MessageBox</name>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>veltram::Pictures</name>
    <message>
        <source>Sound Mod Settings  -  Nations Edition</source>
        <extracomment>On the banner of the mod&apos;s edition with the nations&apos; flags, under VELTRAM; &quot;Nations Edition&quot; is the edition&apos;s name. At most about 336 px at 18 px bold.</extracomment>
        <translation>Ajustes del mod de sonido  -  Nations Edition</translation>
    </message>
    <message>
        <source>Sound Mod Settings</source>
        <extracomment>On the main window&apos;s banner, under VELTRAM. At most about 560 px at 18 px bold.</extracomment>
        <translation>Ajustes del mod de sonido</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Sonidos de motor</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Sonidos de cañón</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Sonidos de impacto</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Voces del juego</translation>
    </message>
    <message>
        <source>custom hangars</source>
        <extracomment>Small, in lower case, on the button to the custom hangars&apos; page, under HANGARS.</extracomment>
        <translation>garajes propios</translation>
    </message>
    <message>
        <source>homepage</source>
        <extracomment>Small, in lower case, on the button to the mod&apos;s homepage, under VELTRAM.</extracomment>
        <translation>página web</translation>
    </message>
    <message>
        <source>support the mod</source>
        <extracomment>Small, in lower case, on the button to the donation page, under DONATE.</extracomment>
        <translation>apoya el mod</translation>
    </message>
</context>
<context>
    <name>veltram::Program</name>
    <message>
        <source>Select your World of Tanks directory!</source>
        <translation>¡Elige tu carpeta de World of Tanks!</translation>
    </message>
    <message>
        <source>World of Tanks directory</source>
        <extracomment>What could not be loaded, shown after &quot;Couldn&apos;t load:&quot;.</extracomment>
        <translation>carpeta de World of Tanks</translation>
    </message>
    <message>
        <source>res_mods path in paths.xml</source>
        <extracomment>What could not be loaded; res_mods and paths.xml are the game&apos;s own names.</extracomment>
        <translation>ruta de res_mods en paths.xml</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Couldn&apos;t load: %1
Execution stopped!</source>
        <extracomment>%1 is a folder, a file or an element of the settings file.</extracomment>
        <translation>No se pudo cargar: %1
¡Ejecución detenida!</translation>
    </message>
</context>
<context>
    <name>veltram::SettingsDocument</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason: a sentence of ours that ends in a full stop, or the system&apos;s own words.</extracomment>
        <translation>No se puede guardar %1: %2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>el archivo es de solo lectura.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is in use by another program. Close that program and save again.</source>
        <translation>No se puede guardar %1: otro programa está usando el archivo. Cierra ese otro programa y vuelve a guardar.</translation>
    </message>
    <message>
        <source>Cannot save %1: the folder %2 is read-only.</source>
        <translation>No se puede guardar %1: la carpeta %2 es de solo lectura.</translation>
    </message>
</context>
</TS>
