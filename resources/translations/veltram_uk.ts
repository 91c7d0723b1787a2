<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name>ClientQuestion</name>
    <message>
        <source>Choose the game whose Veltram settings you want to edit:</source>
        <translation>Виберіть гру, налаштування Veltram якої хочете змінити:</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Інша тека…</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>How a screen reader reads one client: what it is, then its folder.</extracomment>
        <translation>%1, у теці %2</translation>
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
        <translation>Загальний тест</translation>
    </message>
    <message>
        <source>Public Test</source>
        <extracomment>Lesta&apos;s public test server of the game.</extracomment>
        <translation>Загальний тест</translation>
    </message>
    <message>
        <source>Supertest</source>
        <extracomment>The closed test server of the game.</extracomment>
        <translation>Супертест</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <extracomment>The sandbox test server of the game.</extracomment>
        <translation>Пісочниця</translation>
    </message>
    <message>
        <source>Veltram installed</source>
        <translation>Veltram встановлено</translation>
    </message>
    <message>
        <source>Veltram not installed</source>
        <translation>Veltram не встановлено</translation>
    </message>
</context>
<context>
    <name>TFcopy</name>
    <message>
        <source>Copying Files</source>
        <translation>Копіювання файлів</translation>
    </message>
    <message>
        <source>Configuring your WoT &quot;res_mods&quot; folder, for using
audio mods. Copying some needed files
from the &quot;res&quot; folder to your &quot;res_mods&quot; folder.

Please wait ...</source>
        <translation>Налаштовуємо теку WoT «res_mods» для звукових
модів. Копіюємо потрібні файли з теки «res»
у вашу теку «res_mods».

Зачекайте…</translation>
    </message>
</context>
<context>
    <name>TFwarning</name>
    <message>
        <source>XVM Warning</source>
        <translation>Попередження XVM</translation>
    </message>
    <message>
        <source>!!! XVM Detected !!!</source>
        <translation>!!! Виявлено XVM !!!</translation>
    </message>
    <message>
        <source>Please deactivated the XVM Sounds in your config</source>
        <translation>Вимкніть звуки XVM у своєму конфігу</translation>
    </message>
    <message>
        <source>Please deactivated:
&quot;XVM SixthSenseIcon&quot; in your XVM config
or
deactivated &quot;CustomIcon&quot;</source>
        <translation>Вимкніть:
«XVM SixthSenseIcon» у конфігу XVM
або
«CustomIcon»</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>About</source>
        <translation>Про мод</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Автори:</translation>
    </message>
    <message>
        <source>Mod Name:</source>
        <translation>Назва моду:</translation>
    </message>
    <message>
        <source>Mod Version:</source>
        <translation>Версія моду:</translation>
    </message>
    <message>
        <source>Needed WoT Version:</source>
        <translation>Потрібна версія WoT:</translation>
    </message>
    <message>
        <source>WoT Client Version:</source>
        <translation>Версія клієнта WoT:</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WoT Client.</source>
        <translation>Клієнт WoT не знайдено.</translation>
    </message>
    <message>
        <source>Last Change:</source>
        <translation>Остання зміна:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Інформація</translation>
    </message>
    <message>
        <source>Veltram brings new sounds to World of Tanks: hangar and battle music, ambient sounds, gun, engine and hit sounds, crew voices, alerts and interface sounds.
Every part can be switched on or off here; your choices are saved in VELTRAM.xml in your res_mods folder.

Credits:
Sound design and mixing: the Veltram Sound Team
Hangar ambience recordings: the Veltram field recording crew
Testing: the Veltram community testers
Thanks to everyone who sent recordings, bug reports and ideas.</source>
        <translation>Veltram приносить у World of Tanks нові звуки: музику ангара й бою, звуки оточення, звуки гармат, двигунів і влучань, голоси екіпажу, сповіщення та звуки інтерфейсу.
Кожну частину можна ввімкнути або вимкнути тут; ваш вибір зберігається у VELTRAM.xml у теці res_mods.

Подяки:
Звуковий дизайн і зведення: Veltram Sound Team
Записи оточення ангара: польова команда Veltram
Тестування: тестувальники зі спільноти Veltram
Дякуємо всім, хто надсилав записи, повідомлення про помилки та ідеї.</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Список змін</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Banner</source>
        <translation>Банер</translation>
    </message>
    <message>
        <source>VELTRAM logo</source>
        <translation>Логотип VELTRAM</translation>
    </message>
    <message>
        <source>Close without saving.</source>
        <translation>Закрити без збереження.</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Скасувати й закрити</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Довідка та інформація</translation>
    </message>
    <message>
        <source>Help and Information.</source>
        <translation>Довідка та інформація.</translation>
    </message>
    <message>
        <source>Close with saving.</source>
        <translation>Закрити зі збереженням.</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Зберегти й закрити</translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation>Доступні моди:</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <translation>Звуки двигунів</translation>
    </message>
    <message>
        <source>Engine Sounds Mod NOT Available</source>
        <translation>Мод звуків двигунів НЕ встановлено</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <translation>Звуки гармат</translation>
    </message>
    <message>
        <source>Gun Sounds Mod NOT Available</source>
        <translation>Мод звуків гармат НЕ встановлено</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <translation>Звуки влучань</translation>
    </message>
    <message>
        <source>Hit Sounds Mod NOT Available</source>
        <translation>Мод звуків влучань НЕ встановлено</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <translation>Голоси в грі</translation>
    </message>
    <message>
        <source>IngameVoices Sound Mod NOT Available</source>
        <translation>Мод голосів НЕ встановлено</translation>
    </message>
    <message>
        <source>Select your Lobby Music. WoT Original Lobby Music differs between Standard / Premium style.</source>
        <translation>Виберіть музику в ангарі. Оригінальна музика WoT в ангарі різниться для стандартного й преміум-ангара.</translation>
    </message>
    <message>
        <source>Hangar Music</source>
        <translation>Музика в ангарі</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Якщо прапорець знято, музику ангара VELTRAM вимкнено. Музика ангара береться з налаштувань ангара, з теки «arena_defs» або «hangar_defs».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Music Enabled</source>
        <translation>Музику ангара VELTRAM увімкнено</translation>
    </message>
    <message>
        <source>Hangar Music Silence</source>
        <translation>Без музики в ангарі</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Своя музика ангара</translation>
    </message>
    <message>
        <source>This is the Music that will be played after a match if you see the combat report.</source>
        <translation>Ця музика грає після бою, коли ви дивитеся результати бою.</translation>
    </message>
    <message>
        <source>Hangar BattleResult Music</source>
        <translation>Музика результатів бою</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Якщо прапорець знято, музику результатів бою VELTRAM вимкнено. Вона береться з налаштувань ангара, з теки «arena_defs» або «hangar_defs».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Battle Result Music Enabled</source>
        <translation>Музику результатів бою VELTRAM увімкнено</translation>
    </message>
    <message>
        <source>Hangar Battle Result Music Off</source>
        <translation>Музику результатів бою вимкнено</translation>
    </message>
    <message>
        <source>Select your Lobby Ambiente. WoT Original Lobby Ambiente differs between Standard / Premium style.</source>
        <translation>Виберіть звуки оточення в ангарі. Оригінальні звуки WoT різняться для стандартного й преміум-ангара.</translation>
    </message>
    <message>
        <source>Hangar Ambient Sound</source>
        <translation>Звуки оточення в ангарі</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Якщо прапорець знято, звуки оточення ангара VELTRAM вимкнено. Вони беруться з налаштувань ангара, з теки «arena_defs» або «hangar_defs».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Ambient Enabled</source>
        <translation>Звуки оточення ангара VELTRAM увімкнено</translation>
    </message>
    <message>
        <source>Ambiente Off</source>
        <translation>Без звуків оточення</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Ambient</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Свої звуки оточення ангара</translation>
    </message>
    <message>
        <source>Show Camouflage on your Tank.</source>
        <translation>Показувати камуфляж на вашому танку.</translation>
    </message>
    <message>
        <source>Tank Camo in Hangar</source>
        <translation>Камуфляж танка в ангарі</translation>
    </message>
    <message>
        <source>Camouflage Override</source>
        <translation>Заміна камуфляжу</translation>
    </message>
    <message>
        <source>If checked, Tank Camouflage read setting from Hangar settings.</source>
        <translation>Якщо прапорець встановлено, камуфляж танка береться з налаштувань ангара.</translation>
    </message>
    <message>
        <source>Override Tank Camouflage from Hangar Settings</source>
        <translation>Камуфляж танка з налаштувань ангара</translation>
    </message>
    <message>
        <source>[Default] Last used</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[Default] Останній використаний</translation>
    </message>
    <message>
        <source>Summer only</source>
        <translation>Лише літній</translation>
    </message>
    <message>
        <source>Winter only</source>
        <translation>Лише зимовий</translation>
    </message>
    <message>
        <source>Desert only</source>
        <translation>Лише пустельний</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Випадковий</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без камуфляжу</translation>
    </message>
    <message>
        <source>This settings only for user, they know what they do. Show the hint of the expert settings, for detailed Informations.</source>
        <translation>Ці налаштування — лише для тих, хто знає, що робить. Докладніше — у підказках експертних налаштувань.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Експертні налаштування</translation>
    </message>
    <message>
        <source>Activate Expert Audio Settings</source>
        <translation>Увімкнути експертні налаштування звуку</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; all audio settings (light green) will be ignored. You MUST use own audio settings in &quot;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&quot;. Use this option only, if you know what you are doing.</source>
        <translation>Якщо позначено «Увімкнено», усі налаштування звуку (світло-зелені) ігноруються. Ви ПОВИННІ задати свої налаштування звуку в «.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml». Вмикайте, лише якщо знаєте, що робите.</translation>
    </message>
    <message>
        <source>Expert Audio Settings Enabled</source>
        <translation>Експертні налаштування звуку увімкнено</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Увімкнено</translation>
    </message>
    <message>
        <source>Activate Debug Mode</source>
        <translation>Увімкнути режим налагодження</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; many infos will be written in python.log file. Use this option only for solving game crashes or testing purposed. Otherwise it could spam your log files.</source>
        <translation>Якщо позначено «Увімкнено», у файл python.log пишеться багато відомостей. Вмикайте лише для пошуку причин вильотів гри або для тестів. Інакше лог-файли дуже розростуться.</translation>
    </message>
    <message>
        <source>Debug Mode Enabled</source>
        <translation>Режим налагодження увімкнено</translation>
    </message>
    <message>
        <source>What kind of combat music should be played.</source>
        <translation>Яка музика звучить у бою.</translation>
    </message>
    <message>
        <source>Battle Music</source>
        <translation>Музика в бою</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings.</source>
        <translation>Якщо прапорець знято, бойову музику VELTRAM вимкнено. Музика в бою береться з налаштувань мапи.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Music Enabled</source>
        <translation>Бойову музику VELTRAM увімкнено</translation>
    </message>
    <message>
        <source>Battle Music Silence</source>
        <translation>Без музики в бою</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Battle Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Своя бойова музика</translation>
    </message>
    <message>
        <source>What kind of music in preload phase should be played.</source>
        <translation>Яка музика звучить на екрані завантаження бою.</translation>
    </message>
    <message>
        <source>Battle Loading Music</source>
        <translation>Музика завантаження бою</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Loading Music is disabled. Battle Loading Music load from Map settings.</source>
        <translation>Якщо прапорець знято, музику завантаження бою VELTRAM вимкнено. Вона береться з налаштувань мапи.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Loading Music Enabled</source>
        <translation>Музику завантаження бою VELTRAM увімкнено</translation>
    </message>
    <message>
        <source>Sound played when reloading gun.</source>
        <translation>Звук під час перезаряджання гармати.</translation>
    </message>
    <message>
        <source>Gun Reload Sound</source>
        <translation>Звук перезаряджання</translation>
    </message>
    <message>
        <source>[DEFAULT] Reload SFX Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Ефект перезаряджання</translation>
    </message>
    <message>
        <source>English Voice</source>
        <translation>Англійський голос</translation>
    </message>
    <message>
        <source>German Voice</source>
        <translation>Німецький голос</translation>
    </message>
    <message>
        <source>Russian Voice </source>
        <translation>Російський голос</translation>
    </message>
    <message>
        <source>Original WoT Sound</source>
        <translation>Оригінальний звук WoT</translation>
    </message>
    <message>
        <source>Sound played when enemy sighted.</source>
        <translation>Звук, коли виявлено противника.</translation>
    </message>
    <message>
        <source>Enemy Sighted Sound</source>
        <translation>Звук виявлення противника</translation>
    </message>
    <message>
        <source>[DEFAULT] WoT Beep Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Сигнал WoT</translation>
    </message>
    <message>
        <source>German  Voice</source>
        <translation>Німецький голос</translation>
    </message>
    <message>
        <source>Russian Voice</source>
        <translation>Російський голос</translation>
    </message>
    <message>
        <source>Type of the siren if the enemy team captures the ally base.</source>
        <translation>Яка сирена звучить, коли противник захоплює нашу базу.</translation>
    </message>
    <message>
        <source>Ally Base Capture Siren</source>
        <translation>Сирена захоплення нашої бази</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Original WoT Siren</source>
        <translation>Оригінальна сирена WoT</translation>
    </message>
    <message>
        <source>Pulse Sound</source>
        <translation>Пульсуючий звук</translation>
    </message>
    <message>
        <source>Sound played when Sixth Sense activated.</source>
        <translation>Звук, коли спрацьовує шосте чуття.</translation>
    </message>
    <message>
        <source>Sixth Sense Sound</source>
        <translation>Звук шостого чуття</translation>
    </message>
    <message>
        <source>Off [WG Settings]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Вимк. [WG Settings]</translation>
    </message>
    <message>
        <source>[DEFAULT] Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Таймер [PHASE]</translation>
    </message>
    <message>
        <source>English Speak</source>
        <translation>Англійська мова</translation>
    </message>
    <message>
        <source>German  Speak</source>
        <translation>Німецька мова</translation>
    </message>
    <message>
        <source>Russian Speak</source>
        <translation>Російська мова</translation>
    </message>
    <message>
        <source>Timer   [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Таймер [CLOCK]</translation>
    </message>
    <message>
        <source>English + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Англійська + таймер [PHASE]</translation>
    </message>
    <message>
        <source>German  + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Німецька + таймер [PHASE]</translation>
    </message>
    <message>
        <source>Russian + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Російська + таймер [PHASE]</translation>
    </message>
    <message>
        <source>English + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Англійська + таймер [CLOCK]</translation>
    </message>
    <message>
        <source>German  + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Німецька + таймер [CLOCK]</translation>
    </message>
    <message>
        <source>Russian + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Російська + таймер [CLOCK]</translation>
    </message>
    <message>
        <source>English + Display Timer</source>
        <translation>Англійська + таймер на екрані</translation>
    </message>
    <message>
        <source>German  + Display Timer</source>
        <translation>Німецька + таймер на екрані</translation>
    </message>
    <message>
        <source>Russian + Display Timer</source>
        <translation>Російська + таймер на екрані</translation>
    </message>
    <message>
        <source>Type of the siren if the ally team captures the enemy base.</source>
        <translation>Яка сирена звучить, коли наша команда захоплює базу противника.</translation>
    </message>
    <message>
        <source>Enemy Base Capture Siren</source>
        <translation>Сирена захоплення бази противника</translation>
    </message>
    <message>
        <source>[DEFAULT] Off</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Вимк.</translation>
    </message>
    <message>
        <source>Duration of the SixthSense Indicator</source>
        <translation>Скільки тримається індикатор шостого чуття</translation>
    </message>
    <message>
        <source>Sixth Sense Duration</source>
        <translation>Тривалість шостого чуття</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 с</translation>
    </message>
    <message>
        <source>2 sec [WG default]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>2 с [WG default]</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 с</translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation>4 с</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 с</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6 с</translation>
    </message>
    <message>
        <source>7 sec</source>
        <translation>7 с</translation>
    </message>
    <message>
        <source>8 sec</source>
        <translation>8 с</translation>
    </message>
    <message>
        <source>9 sec</source>
        <translation>9 с</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 с</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 personal messages and replies voices sound</source>
        <translation>Голоси бойової комунікації 2.0: особисті повідомлення та відповіді</translation>
    </message>
    <message>
        <source>InBattleChat Voice Sound</source>
        <translation>Голоси бойового чату</translation>
    </message>
    <message>
        <source>[OFF] Disable voices</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Без голосів</translation>
    </message>
    <message>
        <source>Acoustic signal before combat ends. 
Differs between: 5min, 3min, 1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you will use Pellmors UT Anouncer set Battletimer to &quot;OFF&quot;.</source>
        <translation>Звуковий сигнал перед кінцем бою.
Розрізняє: 5 хв, 3 хв, 1 хв, 30 с, 5 с. Несумісний із Pellmors UT Anouncer. Якщо ви користуєтеся Pellmors UT Anouncer, вимкніть таймер бою («Вимк.»).</translation>
    </message>
    <message>
        <source>Battletimer</source>
        <translation>Таймер бою</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Англійська</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Німецька</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Російська</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 &quot;Ping&quot; sound</source>
        <translation>Звук «пінгу» бойової комунікації 2.0</translation>
    </message>
    <message>
        <source>In Battle Chat FX (Ping) Sound</source>
        <translation>Звук пінгу в бойовому чаті</translation>
    </message>
    <message>
        <source>[OFF] Disable all pings</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Без пінгів</translation>
    </message>
    <message>
        <source>[OLD WG] Old WoT befor 1.10</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OLD WG] Старий WoT до 1.10</translation>
    </message>
    <message>
        <source>Plays a sound when tank is burning.</source>
        <translation>Звук, коли танк горить.</translation>
    </message>
    <message>
        <source>Fire Alert</source>
        <translation>Сигнал пожежі</translation>
    </message>
    <message>
        <source>Beep Sound</source>
        <translation>Звуковий сигнал</translation>
    </message>
    <message>
        <source>[CUSTOM] (CDP Path in FMOD)</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] (шлях CDP у FMOD)</translation>
    </message>
    <message>
        <source>If checked, VELTRAM Battle Ambient is enabled.</source>
        <translation>Якщо прапорець встановлено, бойові звуки оточення VELTRAM увімкнено.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Ambient  (Battlegroundsound) Enabled</source>
        <translation>Звуки оточення в бою VELTRAM (звуки поля бою) увімкнено</translation>
    </message>
    <message>
        <source>If checked, in Battle Music and Battle Ambient Sound Set -6db</source>
        <translation>Якщо прапорець встановлено, музика й звуки оточення в бою тихіші на 6 дБ</translation>
    </message>
    <message>
        <source>Battle: Lower Sound in Snipermode Enabled</source>
        <translation>Бій: тихіше в снайперському режимі</translation>
    </message>
    <message>
        <source>Enable or Disable BaseCapture Siren Modul</source>
        <translation>Вмикає або вимикає модуль сирени захоплення бази</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod</source>
        <translation>Сирена захоплення бази</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod Enabled</source>
        <translation>Сирену захоплення бази увімкнено</translation>
    </message>
    <message>
        <source>Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)</source>
        <translation>Вмикає або вимикає звук MP3 (файл MP3 треба скопіювати в res/audioww)</translation>
    </message>
    <message>
        <source>CustomMP3</source>
        <translation>CustomMP3</translation>
    </message>
    <message>
        <source>CustomMP3 Enabled</source>
        <translation>CustomMP3 увімкнено</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</source>
        <translation>Вмикає або вимикає свій значок шостого чуття (sixthsense.png треба скопіювати в res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>CustomIcon</source>
        <translation>CustomIcon</translation>
    </message>
    <message>
        <source>CustomIcon Enabled</source>
        <translation>CustomIcon увімкнено</translation>
    </message>
    <message>
        <source>If checked, Camouflage will be erased from all tank in battle.</source>
        <translation>Якщо прапорець встановлено, у бою з усіх танків прибирається камуфляж.</translation>
    </message>
    <message>
        <source>Battle Camo Remover</source>
        <translation>Прибрати камуфляж у бою</translation>
    </message>
    <message>
        <source>Erase Camouflage in Battle</source>
        <translation>Прибрати камуфляж у бою</translation>
    </message>
    <message>
        <source>If checked, Paints will be erased from all tank in battle.</source>
        <translation>Якщо прапорець встановлено, у бою з усіх танків прибирається фарбування.</translation>
    </message>
    <message>
        <source>Battle Paint Remover</source>
        <translation>Прибрати фарбування в бою</translation>
    </message>
    <message>
        <source>Erase Paint in Battle</source>
        <translation>Прибрати фарбування в бою</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; Clan Logos will be erased from tank in hangar / battle.</source>
        <translation>Якщо позначено «Увімкнено», кланові емблеми прибираються з танків в ангарі й у бою.</translation>
    </message>
    <message>
        <source>Clan Logo Remover</source>
        <translation>Прибрати кланові емблеми</translation>
    </message>
    <message>
        <source>Erase Clan Logos from Tank</source>
        <translation>Прибрати кланові емблеми з танка</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; ALL Decals (Clan Logos / National Decal / Custom Inscriptions) will be erased from tank in hangar / battle.</source>
        <translation>Якщо позначено «Увімкнено», УСІ емблеми й написи (кланові емблеми, національні емблеми, свої написи) прибираються з танків в ангарі й у бою.</translation>
    </message>
    <message>
        <source>Decal Remover</source>
        <translation>Прибрати емблеми</translation>
    </message>
    <message>
        <source>Erase Decals from Tank</source>
        <translation>Прибрати емблеми з танка</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM GUI Button/Carousell Sound</source>
        <translation>Вмикає або вимикає звук VELTRAM для кнопок і каруселі</translation>
    </message>
    <message>
        <source>GUI Button Sound</source>
        <translation>Звук кнопок інтерфейсу</translation>
    </message>
    <message>
        <source>Show Tarnwick Customization Hangar by default</source>
        <translation>Показувати ангар кастомізації Tarnwick за замовчуванням</translation>
    </message>
    <message>
        <source>Show Customization Hangar</source>
        <translation>Показувати ангар кастомізації</translation>
    </message>
    <message>
        <source>Enable or Disable RED Button Sound for Login and Fightbutton</source>
        <translation>Вмикає або вимикає звук червоної кнопки для входу та кнопки «У бій!»</translation>
    </message>
    <message>
        <source>RED Button Sound</source>
        <translation>Звук червоної кнопки</translation>
    </message>
    <message>
        <source>Custom Hangars</source>
        <translation>Власні ангари</translation>
    </message>
    <message>
        <source>Homepage of Tarnwick Hangars.</source>
        <translation>Сайт Tarnwick Hangars.</translation>
    </message>
    <message>
        <source>VELTRAM Homepage</source>
        <translation>Сайт VELTRAM</translation>
    </message>
    <message>
        <source>VELTRAM Homepage. You can download here all updates and addons.</source>
        <translation>Сайт VELTRAM. Тут можна завантажити всі оновлення й доповнення.</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Підтримати</translation>
    </message>
    <message>
        <source>You can donate us, if you like this mod.</source>
        <translation>Якщо мод вам подобається, ви можете підтримати нас пожертвою.</translation>
    </message>
    <message>
        <source>Enable or Disable  Sound when Ribbon Panel Show/UnShow</source>
        <translation>Вмикає або вимикає звук під час показу й приховування стрічок ефективності</translation>
    </message>
    <message>
        <source>Ribbon Panel Sound</source>
        <translation>Звук стрічок ефективності</translation>
    </message>
    <message>
        <source>Plays a sound like a bell if you make a critical hit (Gun / Treads) on an enemy tank.</source>
        <translation>Звук дзвоника, коли ви завдаєте критичного пошкодження (гарматі / гусениці) танку противника.</translation>
    </message>
    <message>
        <source>Critical Hit Bell Enabled</source>
        <translation>Дзвоник при критичному влучанні увімкнено</translation>
    </message>
    <message>
        <source>Enable or Disable Sound when Ally killed from Enemy</source>
        <translation>Вмикає або вимикає звук, коли противник знищує союзника</translation>
    </message>
    <message>
        <source>Ally killed by Enemy Sound</source>
        <translation>Звук знищення союзника</translation>
    </message>
    <message>
        <source>Plays a sound when Ammo Bay is critical.</source>
        <translation>Звук, коли пошкоджено боєукладку.</translation>
    </message>
    <message>
        <source>Critical Ammo Bay</source>
        <translation>Пошкодження боєукладки</translation>
    </message>
    <message>
        <source>Sound played when gun full focused.</source>
        <translation>Звук під час повного зведення гармати.</translation>
    </message>
    <message>
        <source>Sight Convergence Sound</source>
        <translation>Звук повного зведення</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM Sound for activate Equipment in Battle</source>
        <extracomment>Consumables, as the game calls them (repair kit, first aid kit, fire extinguisher), not equipment.</extracomment>
        <translation>Вмикає або вимикає звук VELTRAM під час використання спорядження в бою</translation>
    </message>
    <message>
        <source>Battle Equipment Sound</source>
        <extracomment>The sound when the player uses a consumable in battle (repair kit, first aid kit, fire extinguisher). The game calls these consumables, not equipment: use the game&apos;s word for consumables.</extracomment>
        <translation>Звук спорядження в бою</translation>
    </message>
    <message>
        <source>No SOUNDBANK for Music found. Function disabled</source>
        <translation>Не знайдено SOUNDBANK для музики. Функцію вимкнено</translation>
    </message>
    <message>
        <source>Engine Sounds Mod Available</source>
        <translation>Мод звуків двигунів встановлено</translation>
    </message>
    <message>
        <source>Gun Sounds Mod Available</source>
        <translation>Мод звуків гармат встановлено</translation>
    </message>
    <message>
        <source>Hit Sounds Mod Available</source>
        <translation>Мод звуків влучань встановлено</translation>
    </message>
    <message>
        <source>IngameVoice Sound Mod Available</source>
        <translation>Мод голосів встановлено</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to %1scripts/client/gui/mods/veltram)</source>
        <extracomment>%1 is the game&apos;s res_mods folder, ending in a slash.</extracomment>
        <translation>Вмикає або вимикає свій значок шостого чуття (sixthsense.png треба скопіювати в %1scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>Another program changed this file after this window opened:

%1

Overwrite it with the settings shown here?</source>
        <translation>Інша програма змінила цей файл після відкриття цього вікна:

%1

Перезаписати його налаштуваннями, показаними тут?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписати</translation>
    </message>
</context>
<context>
    <name>veltram::CopyWorker</name>
    <message>
        <source>Copying %1/%2</source>
        <extracomment>%1 is a folder below res_mods, %2 a file in it.</extracomment>
        <translation>Копіювання %1/%2</translation>
    </message>
</context>
<context>
    <name>veltram::GameUpdate</name>
    <message>
        <source>The game was updated from version %1 to version %2, and the settings for %2 differ from your choices in %1.

Bring your choices from %1 into %2?</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Гру оновлено з версії %1 до версії %2, і налаштування для %2 відрізняються від вашого вибору в %1.

Перенести ваш вибір із версії %1 до версії %2?</translation>
    </message>
    <message>
        <source>Bring my choices</source>
        <extracomment>A button: the earlier version&apos;s choices replace those that the window shows.</extracomment>
        <translation>Перенести мій вибір</translation>
    </message>
    <message>
        <source>Keep these</source>
        <extracomment>A button: the window keeps the settings that it shows, those of the new version.</extracomment>
        <translation>Залишити ці</translation>
    </message>
    <message>
        <source>Your settings were found in the folder of version %1. Install Veltram for the new version %2 first.</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Ваші налаштування знайдено в теці версії %1. Спершу встановіть Veltram для нової версії %2.</translation>
    </message>
</context>
<context>
    <name>veltram::MessageBox</name>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>veltram::Pictures</name>
    <message>
        <source>Sound Mod Settings  -  Nations Edition</source>
        <extracomment>On the banner of the mod&apos;s edition with the nations&apos; flags, under VELTRAM; &quot;Nations Edition&quot; is the edition&apos;s name. At most about 336 px at 18 px bold.</extracomment>
        <translation>Налаштування звукового моду  -  Nations Edition</translation>
    </message>
    <message>
        <source>Sound Mod Settings</source>
        <extracomment>On the main window&apos;s banner, under VELTRAM. At most about 560 px at 18 px bold.</extracomment>
        <translation>Налаштування звукового моду</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Звуки двигунів</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Звуки гармат</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Звуки влучань</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Голоси в грі</translation>
    </message>
    <message>
        <source>custom hangars</source>
        <extracomment>Small, in lower case, on the button to the custom hangars&apos; page, under HANGARS.</extracomment>
        <translation>власні ангари</translation>
    </message>
    <message>
        <source>homepage</source>
        <extracomment>Small, in lower case, on the button to the mod&apos;s homepage, under VELTRAM.</extracomment>
        <translation>сайт моду</translation>
    </message>
    <message>
        <source>support the mod</source>
        <extracomment>Small, in lower case, on the button to the donation page, under DONATE.</extracomment>
        <translation>підтримати мод</translation>
    </message>
</context>
<context>
    <name>veltram::Program</name>
    <message>
        <source>Select your World of Tanks directory!</source>
        <translation>Виберіть теку World of Tanks!</translation>
    </message>
    <message>
        <source>World of Tanks directory</source>
        <extracomment>What could not be loaded, shown after &quot;Couldn&apos;t load:&quot;.</extracomment>
        <translation>тека World of Tanks</translation>
    </message>
    <message>
        <source>res_mods path in paths.xml</source>
        <extracomment>What could not be loaded; res_mods and paths.xml are the game&apos;s own names.</extracomment>
        <translation>шлях res_mods у paths.xml</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Помилка</translation>
    </message>
    <message>
        <source>Couldn&apos;t load: %1
Execution stopped!</source>
        <extracomment>%1 is a folder, a file or an element of the settings file.</extracomment>
        <translation>Не вдалося завантажити: %1
Роботу зупинено!</translation>
    </message>
</context>
<context>
    <name>veltram::SettingsDocument</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason: a sentence of ours that ends in a full stop, or the system&apos;s own words.</extracomment>
        <translation>Не вдалося зберегти %1: %2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>файл доступний лише для читання.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is in use by another program. Close that program and save again.</source>
        <translation>Не вдалося зберегти %1: файл використовується іншою програмою. Закрийте ту програму та збережіть знову.</translation>
    </message>
    <message>
        <source>Cannot save %1: the folder %2 is read-only.</source>
        <translation>Не вдалося зберегти %1: тека %2 доступна лише для читання.</translation>
    </message>
</context>
</TS>
