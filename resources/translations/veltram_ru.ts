<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name>ClientQuestion</name>
    <message>
        <source>Choose the game whose Veltram settings you want to edit:</source>
        <translation>Выберите игру, настройки Veltram которой хотите изменить:</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Другая папка…</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>How a screen reader reads one client: what it is, then its folder.</extracomment>
        <translation>%1, в папке %2</translation>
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
        <translation>Общий тест</translation>
    </message>
    <message>
        <source>Public Test</source>
        <extracomment>Lesta&apos;s public test server of the game.</extracomment>
        <translation>Общий тест</translation>
    </message>
    <message>
        <source>Supertest</source>
        <extracomment>The closed test server of the game.</extracomment>
        <translation>Супертест</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <extracomment>The sandbox test server of the game.</extracomment>
        <translation>Песочница</translation>
    </message>
    <message>
        <source>Veltram installed</source>
        <translation>Veltram установлен</translation>
    </message>
    <message>
        <source>Veltram not installed</source>
        <translation>Veltram не установлен</translation>
    </message>
</context>
<context>
    <name>TFcopy</name>
    <message>
        <source>Copying Files</source>
        <translation>Копирование файлов</translation>
    </message>
    <message>
        <source>Configuring your WoT &quot;res_mods&quot; folder, for using
audio mods. Copying some needed files
from the &quot;res&quot; folder to your &quot;res_mods&quot; folder.

Please wait ...</source>
        <translation>Настраиваем папку WoT «res_mods» для звуковых
модов. Копируем нужные файлы из папки «res»
в вашу папку «res_mods».

Подождите…</translation>
    </message>
</context>
<context>
    <name>TFwarning</name>
    <message>
        <source>XVM Warning</source>
        <translation>Предупреждение XVM</translation>
    </message>
    <message>
        <source>!!! XVM Detected !!!</source>
        <translation>!!! Обнаружен XVM !!!</translation>
    </message>
    <message>
        <source>Please deactivated the XVM Sounds in your config</source>
        <translation>Отключите звуки XVM в своём конфиге</translation>
    </message>
    <message>
        <source>Please deactivated:
&quot;XVM SixthSenseIcon&quot; in your XVM config
or
deactivated &quot;CustomIcon&quot;</source>
        <translation>Отключите:
«XVM SixthSenseIcon» в конфиге XVM
или
«CustomIcon»</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>About</source>
        <translation>О моде</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Авторы:</translation>
    </message>
    <message>
        <source>Mod Name:</source>
        <translation>Название мода:</translation>
    </message>
    <message>
        <source>Mod Version:</source>
        <translation>Версия мода:</translation>
    </message>
    <message>
        <source>Needed WoT Version:</source>
        <translation>Нужная версия WoT:</translation>
    </message>
    <message>
        <source>WoT Client Version:</source>
        <translation>Версия клиента WoT:</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WoT Client.</source>
        <translation>Клиент WoT не найден.</translation>
    </message>
    <message>
        <source>Last Change:</source>
        <translation>Последнее изменение:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>Veltram brings new sounds to World of Tanks: hangar and battle music, ambient sounds, gun, engine and hit sounds, crew voices, alerts and interface sounds.
Every part can be switched on or off here; your choices are saved in VELTRAM.xml in your res_mods folder.

Credits:
Sound design and mixing: the Veltram Sound Team
Hangar ambience recordings: the Veltram field recording crew
Testing: the Veltram community testers
Thanks to everyone who sent recordings, bug reports and ideas.</source>
        <translation>Veltram приносит в World of Tanks новые звуки: музыку ангара и боя, звуки окружения, звуки орудий, двигателей и попаданий, голоса экипажа, оповещения и звуки интерфейса.
Каждую часть можно включить или выключить здесь; ваш выбор сохраняется в VELTRAM.xml в папке res_mods.

Благодарности:
Звуковой дизайн и сведение: Veltram Sound Team
Записи окружения ангара: полевая команда Veltram
Тестирование: тестеры из сообщества Veltram
Спасибо всем, кто присылал записи, сообщения об ошибках и идеи.</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Список изменений</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Banner</source>
        <translation>Баннер</translation>
    </message>
    <message>
        <source>VELTRAM logo</source>
        <translation>Логотип VELTRAM</translation>
    </message>
    <message>
        <source>Close without saving.</source>
        <translation>Закрыть без сохранения.</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>Отменить и выйти</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Помощь и информация</translation>
    </message>
    <message>
        <source>Help and Information.</source>
        <translation>Помощь и информация.</translation>
    </message>
    <message>
        <source>Close with saving.</source>
        <translation>Закрыть с сохранением.</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Сохранить и выйти</translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation>Доступные моды:</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <translation>Звуки двигателей</translation>
    </message>
    <message>
        <source>Engine Sounds Mod NOT Available</source>
        <translation>Мод звуков двигателей НЕ установлен</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <translation>Звуки орудий</translation>
    </message>
    <message>
        <source>Gun Sounds Mod NOT Available</source>
        <translation>Мод звуков орудий НЕ установлен</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <translation>Звуки попаданий</translation>
    </message>
    <message>
        <source>Hit Sounds Mod NOT Available</source>
        <translation>Мод звуков попаданий НЕ установлен</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <translation>Голоса в игре</translation>
    </message>
    <message>
        <source>IngameVoices Sound Mod NOT Available</source>
        <translation>Мод голосов НЕ установлен</translation>
    </message>
    <message>
        <source>Select your Lobby Music. WoT Original Lobby Music differs between Standard / Premium style.</source>
        <translation>Выберите музыку в ангаре. Оригинальная музыка WoT в ангаре различается для стандартного и премиум-ангара.</translation>
    </message>
    <message>
        <source>Hangar Music</source>
        <translation>Музыка в ангаре</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Если флажок снят, музыка ангара VELTRAM отключена. Музыка ангара берётся из настроек ангара, из папки «arena_defs» или «hangar_defs».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Music Enabled</source>
        <translation>Музыка ангара VELTRAM включена</translation>
    </message>
    <message>
        <source>Hangar Music Silence</source>
        <translation>Без музыки в ангаре</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Своя музыка ангара</translation>
    </message>
    <message>
        <source>This is the Music that will be played after a match if you see the combat report.</source>
        <translation>Эта музыка играет после боя, когда вы смотрите результаты боя.</translation>
    </message>
    <message>
        <source>Hangar BattleResult Music</source>
        <translation>Музыка результатов боя</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Если флажок снят, музыка результатов боя VELTRAM отключена. Она берётся из настроек ангара, из папки «arena_defs» или «hangar_defs».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Battle Result Music Enabled</source>
        <translation>Музыка результатов боя VELTRAM включена</translation>
    </message>
    <message>
        <source>Hangar Battle Result Music Off</source>
        <translation>Музыка результатов боя выключена</translation>
    </message>
    <message>
        <source>Select your Lobby Ambiente. WoT Original Lobby Ambiente differs between Standard / Premium style.</source>
        <translation>Выберите звуки окружения в ангаре. Оригинальные звуки WoT различаются для стандартного и премиум-ангара.</translation>
    </message>
    <message>
        <source>Hangar Ambient Sound</source>
        <translation>Звуки окружения в ангаре</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>Если флажок снят, звуки окружения ангара VELTRAM отключены. Они берутся из настроек ангара, из папки «arena_defs» или «hangar_defs».</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Ambient Enabled</source>
        <translation>Звуки окружения ангара VELTRAM включены</translation>
    </message>
    <message>
        <source>Ambiente Off</source>
        <translation>Без звуков окружения</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Ambient</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Свои звуки окружения ангара</translation>
    </message>
    <message>
        <source>Show Camouflage on your Tank.</source>
        <translation>Показывать камуфляж на вашем танке.</translation>
    </message>
    <message>
        <source>Tank Camo in Hangar</source>
        <translation>Камуфляж танка в ангаре</translation>
    </message>
    <message>
        <source>Camouflage Override</source>
        <translation>Замена камуфляжа</translation>
    </message>
    <message>
        <source>If checked, Tank Camouflage read setting from Hangar settings.</source>
        <translation>Если флажок установлен, камуфляж танка берётся из настроек ангара.</translation>
    </message>
    <message>
        <source>Override Tank Camouflage from Hangar Settings</source>
        <translation>Камуфляж танка из настроек ангара</translation>
    </message>
    <message>
        <source>[Default] Last used</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[Default] Последний использованный</translation>
    </message>
    <message>
        <source>Summer only</source>
        <translation>Только летний</translation>
    </message>
    <message>
        <source>Winter only</source>
        <translation>Только зимний</translation>
    </message>
    <message>
        <source>Desert only</source>
        <translation>Только пустынный</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Случайный</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Без камуфляжа</translation>
    </message>
    <message>
        <source>This settings only for user, they know what they do. Show the hint of the expert settings, for detailed Informations.</source>
        <translation>Эти настройки — только для тех, кто знает, что делает. Подробности — в подсказках экспертных настроек.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Экспертные настройки</translation>
    </message>
    <message>
        <source>Activate Expert Audio Settings</source>
        <translation>Включить экспертные настройки звука</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; all audio settings (light green) will be ignored. You MUST use own audio settings in &quot;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&quot;. Use this option only, if you know what you are doing.</source>
        <translation>Если отмечено «Включено», все настройки звука (светло-зелёные) игнорируются. Вы ДОЛЖНЫ задать свои настройки звука в «.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml». Включайте, только если знаете, что делаете.</translation>
    </message>
    <message>
        <source>Expert Audio Settings Enabled</source>
        <translation>Экспертные настройки звука включены</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Включено</translation>
    </message>
    <message>
        <source>Activate Debug Mode</source>
        <translation>Включить режим отладки</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; many infos will be written in python.log file. Use this option only for solving game crashes or testing purposed. Otherwise it could spam your log files.</source>
        <translation>Если отмечено «Включено», в файл python.log пишется много сведений. Включайте только для поиска причин вылетов игры или для тестов. Иначе лог-файлы сильно разрастутся.</translation>
    </message>
    <message>
        <source>Debug Mode Enabled</source>
        <translation>Режим отладки включён</translation>
    </message>
    <message>
        <source>What kind of combat music should be played.</source>
        <translation>Какая музыка звучит в бою.</translation>
    </message>
    <message>
        <source>Battle Music</source>
        <translation>Музыка в бою</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings.</source>
        <translation>Если флажок снят, боевая музыка VELTRAM отключена. Музыка в бою берётся из настроек карты.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Music Enabled</source>
        <translation>Боевая музыка VELTRAM включена</translation>
    </message>
    <message>
        <source>Battle Music Silence</source>
        <translation>Без музыки в бою</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Battle Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Своя боевая музыка</translation>
    </message>
    <message>
        <source>What kind of music in preload phase should be played.</source>
        <translation>Какая музыка звучит на экране загрузки боя.</translation>
    </message>
    <message>
        <source>Battle Loading Music</source>
        <translation>Музыка загрузки боя</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Loading Music is disabled. Battle Loading Music load from Map settings.</source>
        <translation>Если флажок снят, музыка загрузки боя VELTRAM отключена. Она берётся из настроек карты.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Loading Music Enabled</source>
        <translation>Музыка загрузки боя VELTRAM включена</translation>
    </message>
    <message>
        <source>Sound played when reloading gun.</source>
        <translation>Звук при перезарядке орудия.</translation>
    </message>
    <message>
        <source>Gun Reload Sound</source>
        <translation>Звук перезарядки</translation>
    </message>
    <message>
        <source>[DEFAULT] Reload SFX Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Эффект перезарядки</translation>
    </message>
    <message>
        <source>English Voice</source>
        <translation>Английский голос</translation>
    </message>
    <message>
        <source>German Voice</source>
        <translation>Немецкий голос</translation>
    </message>
    <message>
        <source>Russian Voice </source>
        <translation>Русский голос</translation>
    </message>
    <message>
        <source>Original WoT Sound</source>
        <translation>Оригинальный звук WoT</translation>
    </message>
    <message>
        <source>Sound played when enemy sighted.</source>
        <translation>Звук при обнаружении противника.</translation>
    </message>
    <message>
        <source>Enemy Sighted Sound</source>
        <translation>Звук обнаружения противника</translation>
    </message>
    <message>
        <source>[DEFAULT] WoT Beep Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Сигнал WoT</translation>
    </message>
    <message>
        <source>German  Voice</source>
        <translation>Немецкий голос</translation>
    </message>
    <message>
        <source>Russian Voice</source>
        <translation>Русский голос</translation>
    </message>
    <message>
        <source>Type of the siren if the enemy team captures the ally base.</source>
        <translation>Какая сирена звучит, когда противник захватывает нашу базу.</translation>
    </message>
    <message>
        <source>Ally Base Capture Siren</source>
        <translation>Сирена захвата нашей базы</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Original WoT Siren</source>
        <translation>Оригинальная сирена WoT</translation>
    </message>
    <message>
        <source>Pulse Sound</source>
        <translation>Пульсирующий звук</translation>
    </message>
    <message>
        <source>Sound played when Sixth Sense activated.</source>
        <translation>Звук при срабатывании шестого чувства.</translation>
    </message>
    <message>
        <source>Sixth Sense Sound</source>
        <translation>Звук шестого чувства</translation>
    </message>
    <message>
        <source>Off [WG Settings]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Выкл. [WG Settings]</translation>
    </message>
    <message>
        <source>[DEFAULT] Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Таймер [PHASE]</translation>
    </message>
    <message>
        <source>English Speak</source>
        <translation>Английская речь</translation>
    </message>
    <message>
        <source>German  Speak</source>
        <translation>Немецкая речь</translation>
    </message>
    <message>
        <source>Russian Speak</source>
        <translation>Русская речь</translation>
    </message>
    <message>
        <source>Timer   [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Таймер [CLOCK]</translation>
    </message>
    <message>
        <source>English + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Английский + таймер [PHASE]</translation>
    </message>
    <message>
        <source>German  + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Немецкий + таймер [PHASE]</translation>
    </message>
    <message>
        <source>Russian + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Русский + таймер [PHASE]</translation>
    </message>
    <message>
        <source>English + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Английский + таймер [CLOCK]</translation>
    </message>
    <message>
        <source>German  + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Немецкий + таймер [CLOCK]</translation>
    </message>
    <message>
        <source>Russian + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Русский + таймер [CLOCK]</translation>
    </message>
    <message>
        <source>English + Display Timer</source>
        <translation>Английский + таймер на экране</translation>
    </message>
    <message>
        <source>German  + Display Timer</source>
        <translation>Немецкий + таймер на экране</translation>
    </message>
    <message>
        <source>Russian + Display Timer</source>
        <translation>Русский + таймер на экране</translation>
    </message>
    <message>
        <source>Type of the siren if the ally team captures the enemy base.</source>
        <translation>Какая сирена звучит, когда наша команда захватывает базу противника.</translation>
    </message>
    <message>
        <source>Enemy Base Capture Siren</source>
        <translation>Сирена захвата базы противника</translation>
    </message>
    <message>
        <source>[DEFAULT] Off</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Выкл.</translation>
    </message>
    <message>
        <source>Duration of the SixthSense Indicator</source>
        <translation>Сколько держится индикатор шестого чувства</translation>
    </message>
    <message>
        <source>Sixth Sense Duration</source>
        <translation>Длительность шестого чувства</translation>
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
        <translation>Голоса боевой коммуникации 2.0: личные сообщения и ответы</translation>
    </message>
    <message>
        <source>InBattleChat Voice Sound</source>
        <translation>Голоса боевого чата</translation>
    </message>
    <message>
        <source>[OFF] Disable voices</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Без голосов</translation>
    </message>
    <message>
        <source>Acoustic signal before combat ends. 
Differs between: 5min, 3min, 1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you will use Pellmors UT Anouncer set Battletimer to &quot;OFF&quot;.</source>
        <translation>Звуковой сигнал перед концом боя.
Различает: 5 мин, 3 мин, 1 мин, 30 с, 5 с. Несовместим с Pellmors UT Anouncer. Если вы пользуетесь Pellmors UT Anouncer, выключите таймер боя («Выкл.»).</translation>
    </message>
    <message>
        <source>Battletimer</source>
        <translation>Таймер боя</translation>
    </message>
    <message>
        <source>English</source>
        <translation>Английский</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Немецкий</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Русский</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 &quot;Ping&quot; sound</source>
        <translation>Звук «пинга» боевой коммуникации 2.0</translation>
    </message>
    <message>
        <source>In Battle Chat FX (Ping) Sound</source>
        <translation>Звук пинга в боевом чате</translation>
    </message>
    <message>
        <source>[OFF] Disable all pings</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Без пингов</translation>
    </message>
    <message>
        <source>[OLD WG] Old WoT befor 1.10</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OLD WG] Старый WoT до 1.10</translation>
    </message>
    <message>
        <source>Plays a sound when tank is burning.</source>
        <translation>Звук, когда танк горит.</translation>
    </message>
    <message>
        <source>Fire Alert</source>
        <translation>Сигнал пожара</translation>
    </message>
    <message>
        <source>Beep Sound</source>
        <translation>Звуковой сигнал</translation>
    </message>
    <message>
        <source>[CUSTOM] (CDP Path in FMOD)</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] (путь CDP в FMOD)</translation>
    </message>
    <message>
        <source>If checked, VELTRAM Battle Ambient is enabled.</source>
        <translation>Если флажок установлен, боевые звуки окружения VELTRAM включены.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Ambient  (Battlegroundsound) Enabled</source>
        <translation>Звуки окружения в бою VELTRAM (звуки поля боя) включены</translation>
    </message>
    <message>
        <source>If checked, in Battle Music and Battle Ambient Sound Set -6db</source>
        <translation>Если флажок установлен, музыка и звуки окружения в бою тише на 6 дБ</translation>
    </message>
    <message>
        <source>Battle: Lower Sound in Snipermode Enabled</source>
        <translation>Бой: тише в снайперском режиме</translation>
    </message>
    <message>
        <source>Enable or Disable BaseCapture Siren Modul</source>
        <translation>Включает или выключает модуль сирены захвата базы</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod</source>
        <translation>Сирена захвата базы</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod Enabled</source>
        <translation>Сирена захвата базы включена</translation>
    </message>
    <message>
        <source>Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)</source>
        <translation>Включает или выключает звук MP3 (файл MP3 нужно скопировать в res/audioww)</translation>
    </message>
    <message>
        <source>CustomMP3</source>
        <translation>CustomMP3</translation>
    </message>
    <message>
        <source>CustomMP3 Enabled</source>
        <translation>CustomMP3 включён</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</source>
        <translation>Включает или выключает свой значок шестого чувства (sixthsense.png нужно скопировать в res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>CustomIcon</source>
        <translation>CustomIcon</translation>
    </message>
    <message>
        <source>CustomIcon Enabled</source>
        <translation>CustomIcon включён</translation>
    </message>
    <message>
        <source>If checked, Camouflage will be erased from all tank in battle.</source>
        <translation>Если флажок установлен, в бою со всех танков убирается камуфляж.</translation>
    </message>
    <message>
        <source>Battle Camo Remover</source>
        <translation>Убрать камуфляж в бою</translation>
    </message>
    <message>
        <source>Erase Camouflage in Battle</source>
        <translation>Убрать камуфляж в бою</translation>
    </message>
    <message>
        <source>If checked, Paints will be erased from all tank in battle.</source>
        <translation>Если флажок установлен, в бою со всех танков убирается окраска.</translation>
    </message>
    <message>
        <source>Battle Paint Remover</source>
        <translation>Убрать окраску в бою</translation>
    </message>
    <message>
        <source>Erase Paint in Battle</source>
        <translation>Убрать окраску в бою</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; Clan Logos will be erased from tank in hangar / battle.</source>
        <translation>Если отмечено «Включено», клановые эмблемы убираются с танков в ангаре и в бою.</translation>
    </message>
    <message>
        <source>Clan Logo Remover</source>
        <translation>Убрать клановые эмблемы</translation>
    </message>
    <message>
        <source>Erase Clan Logos from Tank</source>
        <translation>Убрать клановые эмблемы с танка</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; ALL Decals (Clan Logos / National Decal / Custom Inscriptions) will be erased from tank in hangar / battle.</source>
        <translation>Если отмечено «Включено», ВСЕ эмблемы и надписи (клановые эмблемы, национальные эмблемы, свои надписи) убираются с танков в ангаре и в бою.</translation>
    </message>
    <message>
        <source>Decal Remover</source>
        <translation>Убрать эмблемы</translation>
    </message>
    <message>
        <source>Erase Decals from Tank</source>
        <translation>Убрать эмблемы с танка</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM GUI Button/Carousell Sound</source>
        <translation>Включает или выключает звук VELTRAM для кнопок и карусели</translation>
    </message>
    <message>
        <source>GUI Button Sound</source>
        <translation>Звук кнопок интерфейса</translation>
    </message>
    <message>
        <source>Show Tarnwick Customization Hangar by default</source>
        <translation>Показывать ангар кастомизации Tarnwick по умолчанию</translation>
    </message>
    <message>
        <source>Show Customization Hangar</source>
        <translation>Показывать ангар кастомизации</translation>
    </message>
    <message>
        <source>Enable or Disable RED Button Sound for Login and Fightbutton</source>
        <translation>Включает или выключает звук красной кнопки для входа и кнопки «В бой!»</translation>
    </message>
    <message>
        <source>RED Button Sound</source>
        <translation>Звук красной кнопки</translation>
    </message>
    <message>
        <source>Custom Hangars</source>
        <translation>Свои ангары</translation>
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
        <translation>Сайт VELTRAM. Здесь можно скачать все обновления и дополнения.</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Поддержать</translation>
    </message>
    <message>
        <source>You can donate us, if you like this mod.</source>
        <translation>Если мод вам нравится, вы можете поддержать нас пожертвованием.</translation>
    </message>
    <message>
        <source>Enable or Disable  Sound when Ribbon Panel Show/UnShow</source>
        <translation>Включает или выключает звук при показе и скрытии лент эффективности</translation>
    </message>
    <message>
        <source>Ribbon Panel Sound</source>
        <translation>Звук лент эффективности</translation>
    </message>
    <message>
        <source>Plays a sound like a bell if you make a critical hit (Gun / Treads) on an enemy tank.</source>
        <translation>Звон колокола, когда вы наносите критическое повреждение (орудию / гусенице) танку противника.</translation>
    </message>
    <message>
        <source>Critical Hit Bell Enabled</source>
        <translation>Колокол при критическом попадании включён</translation>
    </message>
    <message>
        <source>Enable or Disable Sound when Ally killed from Enemy</source>
        <translation>Включает или выключает звук, когда противник уничтожает союзника</translation>
    </message>
    <message>
        <source>Ally killed by Enemy Sound</source>
        <translation>Звук уничтожения союзника</translation>
    </message>
    <message>
        <source>Plays a sound when Ammo Bay is critical.</source>
        <translation>Звук, когда повреждена боеукладка.</translation>
    </message>
    <message>
        <source>Critical Ammo Bay</source>
        <translation>Повреждение боеукладки</translation>
    </message>
    <message>
        <source>Sound played when gun full focused.</source>
        <translation>Звук при полном сведении орудия.</translation>
    </message>
    <message>
        <source>Sight Convergence Sound</source>
        <translation>Звук полного сведения</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM Sound for activate Equipment in Battle</source>
        <extracomment>Consumables, as the game calls them (repair kit, first aid kit, fire extinguisher), not equipment.</extracomment>
        <translation>Включает или выключает звук VELTRAM при использовании снаряжения в бою</translation>
    </message>
    <message>
        <source>Battle Equipment Sound</source>
        <extracomment>The sound when the player uses a consumable in battle (repair kit, first aid kit, fire extinguisher). The game calls these consumables, not equipment: use the game&apos;s word for consumables.</extracomment>
        <translation>Звук снаряжения в бою</translation>
    </message>
    <message>
        <source>No SOUNDBANK for Music found. Function disabled</source>
        <translation>Не найден SOUNDBANK для музыки. Функция отключена</translation>
    </message>
    <message>
        <source>Engine Sounds Mod Available</source>
        <translation>Мод звуков двигателей установлен</translation>
    </message>
    <message>
        <source>Gun Sounds Mod Available</source>
        <translation>Мод звуков орудий установлен</translation>
    </message>
    <message>
        <source>Hit Sounds Mod Available</source>
        <translation>Мод звуков попаданий установлен</translation>
    </message>
    <message>
        <source>IngameVoice Sound Mod Available</source>
        <translation>Мод голосов установлен</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to %1scripts/client/gui/mods/veltram)</source>
        <extracomment>%1 is the game&apos;s res_mods folder, ending in a slash.</extracomment>
        <translation>Включает или выключает свой значок шестого чувства (sixthsense.png нужно скопировать в %1scripts/client/gui/mods/veltram)</translation>
    </message>
    <message>
        <source>Another program changed this file after this window opened:

%1

Overwrite it with the settings shown here?</source>
        <translation>Другая программа изменила этот файл после открытия этого окна:

%1

Перезаписать его настройками, показанными здесь?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Перезаписать</translation>
    </message>
</context>
<context>
    <name>veltram::CopyWorker</name>
    <message>
        <source>Copying %1/%2</source>
        <extracomment>%1 is a folder below res_mods, %2 a file in it.</extracomment>
        <translation>Копирование %1/%2</translation>
    </message>
</context>
<context>
    <name>veltram::GameUpdate</name>
    <message>
        <source>The game was updated from version %1 to version %2, and the settings for %2 differ from your choices in %1.

Bring your choices from %1 into %2?</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Игра обновлена с версии %1 до версии %2, и настройки для %2 отличаются от вашего выбора в %1.

Перенести ваш выбор из версии %1 в версию %2?</translation>
    </message>
    <message>
        <source>Bring my choices</source>
        <extracomment>A button: the earlier version&apos;s choices replace those that the window shows.</extracomment>
        <translation>Перенести мой выбор</translation>
    </message>
    <message>
        <source>Keep these</source>
        <extracomment>A button: the window keeps the settings that it shows, those of the new version.</extracomment>
        <translation>Оставить эти</translation>
    </message>
    <message>
        <source>Your settings were found in the folder of version %1. Install Veltram for the new version %2 first.</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Ваши настройки найдены в папке версии %1. Сначала установите Veltram для новой версии %2.</translation>
    </message>
</context>
<context>
    <name>veltram::MessageBox</name>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>veltram::Pictures</name>
    <message>
        <source>Sound Mod Settings  -  Nations Edition</source>
        <extracomment>On the banner of the mod&apos;s edition with the nations&apos; flags, under VELTRAM; &quot;Nations Edition&quot; is the edition&apos;s name. At most about 336 px at 18 px bold.</extracomment>
        <translation>Настройки звукового мода  -  Nations Edition</translation>
    </message>
    <message>
        <source>Sound Mod Settings</source>
        <extracomment>On the main window&apos;s banner, under VELTRAM. At most about 560 px at 18 px bold.</extracomment>
        <translation>Настройки звукового мода</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Звуки двигателей</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Звуки орудий</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Звуки попаданий</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Голоса в игре</translation>
    </message>
    <message>
        <source>custom hangars</source>
        <extracomment>Small, in lower case, on the button to the custom hangars&apos; page, under HANGARS.</extracomment>
        <translation>свои ангары</translation>
    </message>
    <message>
        <source>homepage</source>
        <extracomment>Small, in lower case, on the button to the mod&apos;s homepage, under VELTRAM.</extracomment>
        <translation>сайт мода</translation>
    </message>
    <message>
        <source>support the mod</source>
        <extracomment>Small, in lower case, on the button to the donation page, under DONATE.</extracomment>
        <translation>поддержать мод</translation>
    </message>
</context>
<context>
    <name>veltram::Program</name>
    <message>
        <source>Select your World of Tanks directory!</source>
        <translation>Выберите папку World of Tanks!</translation>
    </message>
    <message>
        <source>World of Tanks directory</source>
        <extracomment>What could not be loaded, shown after &quot;Couldn&apos;t load:&quot;.</extracomment>
        <translation>папка World of Tanks</translation>
    </message>
    <message>
        <source>res_mods path in paths.xml</source>
        <extracomment>What could not be loaded; res_mods and paths.xml are the game&apos;s own names.</extracomment>
        <translation>путь res_mods в paths.xml</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Couldn&apos;t load: %1
Execution stopped!</source>
        <extracomment>%1 is a folder, a file or an element of the settings file.</extracomment>
        <translation>Не удалось загрузить: %1
Работа остановлена!</translation>
    </message>
</context>
<context>
    <name>veltram::SettingsDocument</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason: a sentence of ours that ends in a full stop, or the system&apos;s own words.</extracomment>
        <translation>Не удалось сохранить %1: %2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>файл доступен только для чтения.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is in use by another program. Close that program and save again.</source>
        <translation>Не удалось сохранить %1: файл используется другой программой. Закройте ту программу и сохраните снова.</translation>
    </message>
    <message>
        <source>Cannot save %1: the folder %2 is read-only.</source>
        <translation>Не удалось сохранить %1: папка %2 доступна только для чтения.</translation>
    </message>
</context>
</TS>
