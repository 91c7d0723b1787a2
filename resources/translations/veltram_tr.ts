<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name>ClientQuestion</name>
    <message>
        <source>Choose the game whose Veltram settings you want to edit:</source>
        <translation>Veltram ayarlarını düzenlemek istediğiniz oyunu seçin:</translation>
    </message>
    <message>
        <source>Other folder…</source>
        <translation>Başka klasör…</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <extracomment>How a screen reader reads one client: what it is, then its folder.</extracomment>
        <translation>%1, %2 klasöründe</translation>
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
        <translation>Ortak Test</translation>
    </message>
    <message>
        <source>Public Test</source>
        <extracomment>Lesta&apos;s public test server of the game.</extracomment>
        <translation>Genel Test</translation>
    </message>
    <message>
        <source>Supertest</source>
        <extracomment>The closed test server of the game.</extracomment>
        <translation>Süper Test</translation>
    </message>
    <message>
        <source>Sandbox</source>
        <extracomment>The sandbox test server of the game.</extracomment>
        <translation>Sandbox</translation>
    </message>
    <message>
        <source>Veltram installed</source>
        <translation>Veltram kurulu</translation>
    </message>
    <message>
        <source>Veltram not installed</source>
        <translation>Veltram kurulu değil</translation>
    </message>
</context>
<context>
    <name>TFcopy</name>
    <message>
        <source>Copying Files</source>
        <translation>Dosyalar kopyalanıyor</translation>
    </message>
    <message>
        <source>Configuring your WoT &quot;res_mods&quot; folder, for using
audio mods. Copying some needed files
from the &quot;res&quot; folder to your &quot;res_mods&quot; folder.

Please wait ...</source>
        <translation>WoT “res_mods” klasörünüz ses modları için
hazırlanıyor. Gereken bazı dosyalar “res”
klasöründen “res_mods” klasörünüze kopyalanıyor.

Lütfen bekleyin…</translation>
    </message>
</context>
<context>
    <name>TFwarning</name>
    <message>
        <source>XVM Warning</source>
        <translation>XVM Uyarısı</translation>
    </message>
    <message>
        <source>!!! XVM Detected !!!</source>
        <translation>!!! XVM Algılandı !!!</translation>
    </message>
    <message>
        <source>Please deactivated the XVM Sounds in your config</source>
        <translation>Lütfen yapılandırmanızda XVM seslerini kapatın</translation>
    </message>
    <message>
        <source>Please deactivated:
&quot;XVM SixthSenseIcon&quot; in your XVM config
or
deactivated &quot;CustomIcon&quot;</source>
        <translation>Lütfen kapatın:
XVM yapılandırmanızda “XVM SixthSenseIcon”
ya da
“CustomIcon”</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Kapat</translation>
    </message>
</context>
<context>
    <name>Tabout</name>
    <message>
        <source>About</source>
        <translation>Hakkında</translation>
    </message>
    <message>
        <source>Authors:</source>
        <translation>Yazarlar:</translation>
    </message>
    <message>
        <source>Mod Name:</source>
        <translation>Mod Adı:</translation>
    </message>
    <message>
        <source>Mod Version:</source>
        <translation>Mod Sürümü:</translation>
    </message>
    <message>
        <source>Needed WoT Version:</source>
        <translation>Gereken WoT Sürümü:</translation>
    </message>
    <message>
        <source>WoT Client Version:</source>
        <translation>WoT İstemci Sürümü:</translation>
    </message>
    <message>
        <source>Couldn&apos;t find WoT Client.</source>
        <translation>WoT istemcisi bulunamadı.</translation>
    </message>
    <message>
        <source>Last Change:</source>
        <translation>Son Değişiklik:</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Bilgi</translation>
    </message>
    <message>
        <source>Veltram brings new sounds to World of Tanks: hangar and battle music, ambient sounds, gun, engine and hit sounds, crew voices, alerts and interface sounds.
Every part can be switched on or off here; your choices are saved in VELTRAM.xml in your res_mods folder.

Credits:
Sound design and mixing: the Veltram Sound Team
Hangar ambience recordings: the Veltram field recording crew
Testing: the Veltram community testers
Thanks to everyone who sent recordings, bug reports and ideas.</source>
        <translation>Veltram, World of Tanks’e yeni sesler getirir: garaj ve savaş müziği, ortam sesleri, top, motor ve isabet sesleri, mürettebat sesleri, uyarılar ve arayüz sesleri.
Her parça burada açılıp kapatılabilir; seçimleriniz res_mods klasörünüzdeki VELTRAM.xml dosyasına kaydedilir.

Emeği geçenler:
Ses tasarımı ve miksaj: Veltram Sound Team
Garaj ortam kayıtları: Veltram saha kayıt ekibi
Testler: Veltram topluluğunun test ekibi
Kayıt, hata bildirimi ve fikir gönderen herkese teşekkürler.</translation>
    </message>
    <message>
        <source>Changelog</source>
        <translation>Değişiklik Günlüğü</translation>
    </message>
</context>
<context>
    <name>Tmain</name>
    <message>
        <source>Banner</source>
        <translation>Afiş</translation>
    </message>
    <message>
        <source>VELTRAM logo</source>
        <translation>VELTRAM logosu</translation>
    </message>
    <message>
        <source>Close without saving.</source>
        <translation>Kaydetmeden kapat.</translation>
    </message>
    <message>
        <source>Cancel and Close</source>
        <translation>İptal et ve kapat</translation>
    </message>
    <message>
        <source>Help and Information</source>
        <translation>Yardım ve Bilgi</translation>
    </message>
    <message>
        <source>Help and Information.</source>
        <translation>Yardım ve bilgi.</translation>
    </message>
    <message>
        <source>Close with saving.</source>
        <translation>Kaydederek kapat.</translation>
    </message>
    <message>
        <source>Save and Close</source>
        <translation>Kaydet ve kapat</translation>
    </message>
    <message>
        <source>Available Mods:</source>
        <translation>Mevcut Modlar:</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <translation>Motor Sesleri</translation>
    </message>
    <message>
        <source>Engine Sounds Mod NOT Available</source>
        <translation>Motor Sesleri Modu YOK</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <translation>Top Sesleri</translation>
    </message>
    <message>
        <source>Gun Sounds Mod NOT Available</source>
        <translation>Top Sesleri Modu YOK</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <translation>İsabet Sesleri</translation>
    </message>
    <message>
        <source>Hit Sounds Mod NOT Available</source>
        <translation>İsabet Sesleri Modu YOK</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <translation>Oyun İçi Sesler</translation>
    </message>
    <message>
        <source>IngameVoices Sound Mod NOT Available</source>
        <translation>Oyun İçi Ses Modu YOK</translation>
    </message>
    <message>
        <source>Select your Lobby Music. WoT Original Lobby Music differs between Standard / Premium style.</source>
        <translation>Garaj müziğinizi seçin. WoT’un orijinal garaj müziği standart ve premium garajda farklıdır.</translation>
    </message>
    <message>
        <source>Hangar Music</source>
        <translation>Garaj Müziği</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Music is disabled. Hangar Music load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>İşaretli değilse VELTRAM garaj müziği kapalıdır. Garaj müziği o zaman “arena_defs” ya da “hangar_defs” klasöründeki garaj ayarlarından gelir.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Music Enabled</source>
        <translation>VELTRAM Garaj Müziği Açık</translation>
    </message>
    <message>
        <source>Hangar Music Silence</source>
        <translation>Garajda Müzik Yok</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Özel Garaj Müziği</translation>
    </message>
    <message>
        <source>This is the Music that will be played after a match if you see the combat report.</source>
        <translation>Bu müzik bir savaştan sonra, savaş sonuçlarını görürken çalar.</translation>
    </message>
    <message>
        <source>Hangar BattleResult Music</source>
        <translation>Savaş Sonuçları Müziği</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Battle Result Music is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>İşaretli değilse VELTRAM savaş sonuçları müziği kapalıdır. Müzik o zaman “arena_defs” ya da “hangar_defs” klasöründeki garaj ayarlarından gelir.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Battle Result Music Enabled</source>
        <translation>VELTRAM Savaş Sonuçları Müziği Açık</translation>
    </message>
    <message>
        <source>Hangar Battle Result Music Off</source>
        <translation>Savaş Sonuçları Müziği Kapalı</translation>
    </message>
    <message>
        <source>Select your Lobby Ambiente. WoT Original Lobby Ambiente differs between Standard / Premium style.</source>
        <translation>Garaj ortam sesinizi seçin. WoT’un orijinal garaj ortam sesi standart ve premium garajda farklıdır.</translation>
    </message>
    <message>
        <source>Hangar Ambient Sound</source>
        <translation>Garaj Ortam Sesi</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Hangar Ambient is disabled. Hangar Ambient load from Hangar settings the &quot;arena_defs&quot; folder or &quot;hangar_defs&quot; folder.</source>
        <translation>İşaretli değilse VELTRAM garaj ortam sesi kapalıdır. Ortam sesi o zaman “arena_defs” ya da “hangar_defs” klasöründeki garaj ayarlarından gelir.</translation>
    </message>
    <message>
        <source>VELTRAM Hangar Ambient Enabled</source>
        <translation>VELTRAM Garaj Ortam Sesi Açık</translation>
    </message>
    <message>
        <source>Ambiente Off</source>
        <translation>Ortam Sesi Kapalı</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Hangar Ambient</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Özel Garaj Ortam Sesi</translation>
    </message>
    <message>
        <source>Show Camouflage on your Tank.</source>
        <translation>Tankınızda kamuflajı gösterir.</translation>
    </message>
    <message>
        <source>Tank Camo in Hangar</source>
        <translation>Garajda Tank Kamuflajı</translation>
    </message>
    <message>
        <source>Camouflage Override</source>
        <translation>Kamuflajı Geçersiz Kıl</translation>
    </message>
    <message>
        <source>If checked, Tank Camouflage read setting from Hangar settings.</source>
        <translation>İşaretliyse tank kamuflajı garaj ayarlarına göre belirlenir.</translation>
    </message>
    <message>
        <source>Override Tank Camouflage from Hangar Settings</source>
        <translation>Tank Kamuflajı Garaj Ayarlarından</translation>
    </message>
    <message>
        <source>[Default] Last used</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[Default] Son kullanılan</translation>
    </message>
    <message>
        <source>Summer only</source>
        <translation>Yalnızca yaz</translation>
    </message>
    <message>
        <source>Winter only</source>
        <translation>Yalnızca kış</translation>
    </message>
    <message>
        <source>Desert only</source>
        <translation>Yalnızca çöl</translation>
    </message>
    <message>
        <source>Random</source>
        <translation>Rastgele</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Yok</translation>
    </message>
    <message>
        <source>This settings only for user, they know what they do. Show the hint of the expert settings, for detailed Informations.</source>
        <translation>Bu ayarlar yalnızca ne yaptığını bilen kullanıcılar içindir. Ayrıntılar uzman ayarlarının ipuçlarındadır.</translation>
    </message>
    <message>
        <source>Expert Settings</source>
        <translation>Uzman Ayarları</translation>
    </message>
    <message>
        <source>Activate Expert Audio Settings</source>
        <translation>Uzman Ses Ayarlarını Etkinleştir</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; all audio settings (light green) will be ignored. You MUST use own audio settings in &quot;.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml&quot;. Use this option only, if you know what you are doing.</source>
        <translation>“Açık” işaretliyse tüm ses ayarları (açık yeşil) yok sayılır. Kendi ses ayarlarınızı “.../scripts/client/gui/mods/VELTRAM/VELTRAM CustomMusic.xml” dosyasında kullanmanız ŞARTTIR. Bu seçeneği yalnızca ne yaptığınızı biliyorsanız kullanın.</translation>
    </message>
    <message>
        <source>Expert Audio Settings Enabled</source>
        <translation>Uzman Ses Ayarları Açık</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Açık</translation>
    </message>
    <message>
        <source>Activate Debug Mode</source>
        <translation>Hata Ayıklama Modunu Etkinleştir</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; many infos will be written in python.log file. Use this option only for solving game crashes or testing purposed. Otherwise it could spam your log files.</source>
        <translation>“Açık” işaretliyse python.log dosyasına çok sayıda bilgi yazılır. Bu seçeneği yalnızca oyun çökmelerini çözmek ya da test etmek için kullanın. Yoksa günlük dosyalarınız çok büyüyebilir.</translation>
    </message>
    <message>
        <source>Debug Mode Enabled</source>
        <translation>Hata Ayıklama Modu Açık</translation>
    </message>
    <message>
        <source>What kind of combat music should be played.</source>
        <translation>Savaşta hangi müziğin çalacağı.</translation>
    </message>
    <message>
        <source>Battle Music</source>
        <translation>Savaş Müziği</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Music is disabled. Battle Music load from Map settings.</source>
        <translation>İşaretli değilse VELTRAM savaş müziği kapalıdır. Savaş müziği o zaman harita ayarlarından gelir.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Music Enabled</source>
        <translation>VELTRAM Savaş Müziği Açık</translation>
    </message>
    <message>
        <source>Battle Music Silence</source>
        <translation>Savaşta Müzik Yok</translation>
    </message>
    <message>
        <source>[CUSTOM] Custom Battle Music</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] Özel Savaş Müziği</translation>
    </message>
    <message>
        <source>What kind of music in preload phase should be played.</source>
        <translation>Savaş yükleme ekranında hangi müziğin çalacağı.</translation>
    </message>
    <message>
        <source>Battle Loading Music</source>
        <translation>Savaş Yükleme Müziği</translation>
    </message>
    <message>
        <source>If unchecked, VELTRAM Battle Loading Music is disabled. Battle Loading Music load from Map settings.</source>
        <translation>İşaretli değilse VELTRAM savaş yükleme müziği kapalıdır. Müzik o zaman harita ayarlarından gelir.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Loading Music Enabled</source>
        <translation>VELTRAM Savaş Yükleme Müziği Açık</translation>
    </message>
    <message>
        <source>Sound played when reloading gun.</source>
        <translation>Top yeniden doldurulurken çalan ses.</translation>
    </message>
    <message>
        <source>Gun Reload Sound</source>
        <translation>Yeniden Doldurma Sesi</translation>
    </message>
    <message>
        <source>[DEFAULT] Reload SFX Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Doldurma efekti</translation>
    </message>
    <message>
        <source>English Voice</source>
        <translation>İngilizce ses</translation>
    </message>
    <message>
        <source>German Voice</source>
        <translation>Almanca ses</translation>
    </message>
    <message>
        <source>Russian Voice </source>
        <translation>Rusça ses</translation>
    </message>
    <message>
        <source>Original WoT Sound</source>
        <translation>Orijinal WoT sesi</translation>
    </message>
    <message>
        <source>Sound played when enemy sighted.</source>
        <translation>Düşman tespit edildiğinde çalan ses.</translation>
    </message>
    <message>
        <source>Enemy Sighted Sound</source>
        <translation>Düşman Tespit Sesi</translation>
    </message>
    <message>
        <source>[DEFAULT] WoT Beep Sound</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] WoT bip sesi</translation>
    </message>
    <message>
        <source>German  Voice</source>
        <translation>Almanca ses</translation>
    </message>
    <message>
        <source>Russian Voice</source>
        <translation>Rusça ses</translation>
    </message>
    <message>
        <source>Type of the siren if the enemy team captures the ally base.</source>
        <translation>Düşman takım dost üssü ele geçirirken çalan siren türü.</translation>
    </message>
    <message>
        <source>Ally Base Capture Siren</source>
        <translation>Dost Üs Ele Geçirme Sireni</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Kapalı</translation>
    </message>
    <message>
        <source>Original WoT Siren</source>
        <translation>Orijinal WoT sireni</translation>
    </message>
    <message>
        <source>Pulse Sound</source>
        <translation>Nabız sesi</translation>
    </message>
    <message>
        <source>Sound played when Sixth Sense activated.</source>
        <translation>Altıncı His devreye girdiğinde çalan ses.</translation>
    </message>
    <message>
        <source>Sixth Sense Sound</source>
        <translation>Altıncı His Sesi</translation>
    </message>
    <message>
        <source>Off [WG Settings]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Kapalı [WG Settings]</translation>
    </message>
    <message>
        <source>[DEFAULT] Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Sayaç [PHASE]</translation>
    </message>
    <message>
        <source>English Speak</source>
        <translation>İngilizce anons</translation>
    </message>
    <message>
        <source>German  Speak</source>
        <translation>Almanca anons</translation>
    </message>
    <message>
        <source>Russian Speak</source>
        <translation>Rusça anons</translation>
    </message>
    <message>
        <source>Timer   [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Sayaç [CLOCK]</translation>
    </message>
    <message>
        <source>English + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>İngilizce + sayaç [PHASE]</translation>
    </message>
    <message>
        <source>German  + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Almanca + sayaç [PHASE]</translation>
    </message>
    <message>
        <source>Russian + Timer [PHASE]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Rusça + sayaç [PHASE]</translation>
    </message>
    <message>
        <source>English + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>İngilizce + sayaç [CLOCK]</translation>
    </message>
    <message>
        <source>German  + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Almanca + sayaç [CLOCK]</translation>
    </message>
    <message>
        <source>Russian + Timer [CLOCK]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>Rusça + sayaç [CLOCK]</translation>
    </message>
    <message>
        <source>English + Display Timer</source>
        <translation>İngilizce + ekranda sayaç</translation>
    </message>
    <message>
        <source>German  + Display Timer</source>
        <translation>Almanca + ekranda sayaç</translation>
    </message>
    <message>
        <source>Russian + Display Timer</source>
        <translation>Rusça + ekranda sayaç</translation>
    </message>
    <message>
        <source>Type of the siren if the ally team captures the enemy base.</source>
        <translation>Dost takım düşman üssü ele geçirirken çalan siren türü.</translation>
    </message>
    <message>
        <source>Enemy Base Capture Siren</source>
        <translation>Düşman Üs Ele Geçirme Sireni</translation>
    </message>
    <message>
        <source>[DEFAULT] Off</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[DEFAULT] Kapalı</translation>
    </message>
    <message>
        <source>Duration of the SixthSense Indicator</source>
        <translation>Altıncı His göstergesinin ekranda kalma süresi</translation>
    </message>
    <message>
        <source>Sixth Sense Duration</source>
        <translation>Altıncı His Süresi</translation>
    </message>
    <message>
        <source>1 sec</source>
        <translation>1 sn</translation>
    </message>
    <message>
        <source>2 sec [WG default]</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>2 sn [WG default]</translation>
    </message>
    <message>
        <source>3 sec</source>
        <translation>3 sn</translation>
    </message>
    <message>
        <source>4 sec</source>
        <translation>4 sn</translation>
    </message>
    <message>
        <source>5 sec</source>
        <translation>5 sn</translation>
    </message>
    <message>
        <source>6 sec</source>
        <translation>6 sn</translation>
    </message>
    <message>
        <source>7 sec</source>
        <translation>7 sn</translation>
    </message>
    <message>
        <source>8 sec</source>
        <translation>8 sn</translation>
    </message>
    <message>
        <source>9 sec</source>
        <translation>9 sn</translation>
    </message>
    <message>
        <source>10 sec</source>
        <translation>10 sn</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 personal messages and replies voices sound</source>
        <translation>Savaş içi iletişim 2.0 sesleri için seçenekler: kişisel mesajlar ve yanıtlar</translation>
    </message>
    <message>
        <source>InBattleChat Voice Sound</source>
        <translation>Savaş Sohbeti Sesleri</translation>
    </message>
    <message>
        <source>[OFF] Disable voices</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Sesleri kapat</translation>
    </message>
    <message>
        <source>Acoustic signal before combat ends. 
Differs between: 5min, 3min, 1min, 30sec, 5sec. Not compatible with Pellmors UT Anouncer. If you will use Pellmors UT Anouncer set Battletimer to &quot;OFF&quot;.</source>
        <translation>Savaş bitmeden önce sesli uyarı.
Ayırt eder: 5 dk, 3 dk, 1 dk, 30 sn, 5 sn. Pellmors UT Anouncer ile uyumlu değildir. Pellmors UT Anouncer kullanıyorsanız savaş sayacını “Kapalı” yapın.</translation>
    </message>
    <message>
        <source>Battletimer</source>
        <translation>Savaş Sayacı</translation>
    </message>
    <message>
        <source>English</source>
        <translation>İngilizce</translation>
    </message>
    <message>
        <source>German</source>
        <translation>Almanca</translation>
    </message>
    <message>
        <source>Russian</source>
        <translation>Rusça</translation>
    </message>
    <message>
        <source>Options for the in battle communication 2.0 &quot;Ping&quot; sound</source>
        <translation>Savaş içi iletişim 2.0 “ping” sesi için seçenekler</translation>
    </message>
    <message>
        <source>In Battle Chat FX (Ping) Sound</source>
        <translation>Savaş Sohbeti Ping Sesi</translation>
    </message>
    <message>
        <source>[OFF] Disable all pings</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OFF] Tüm pingleri kapat</translation>
    </message>
    <message>
        <source>[OLD WG] Old WoT befor 1.10</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[OLD WG] 1.10 öncesi eski WoT</translation>
    </message>
    <message>
        <source>Plays a sound when tank is burning.</source>
        <translation>Tank yanarken bir ses çalar.</translation>
    </message>
    <message>
        <source>Fire Alert</source>
        <translation>Yangın Alarmı</translation>
    </message>
    <message>
        <source>Beep Sound</source>
        <translation>Bip sesi</translation>
    </message>
    <message>
        <source>[CUSTOM] (CDP Path in FMOD)</source>
        <extracomment>Keep the bracketed tags such as [DEFAULT], [CUSTOM], [OFF], [PHASE] or [CLOCK] as written; they are the mod&apos;s own marks.</extracomment>
        <translation>[CUSTOM] (FMOD’da CDP yolu)</translation>
    </message>
    <message>
        <source>If checked, VELTRAM Battle Ambient is enabled.</source>
        <translation>İşaretliyse VELTRAM savaş ortam sesi açıktır.</translation>
    </message>
    <message>
        <source>VELTRAM Battle Ambient  (Battlegroundsound) Enabled</source>
        <translation>VELTRAM Savaş Ortam Sesi (savaş alanı sesleri) Açık</translation>
    </message>
    <message>
        <source>If checked, in Battle Music and Battle Ambient Sound Set -6db</source>
        <translation>İşaretliyse savaş müziği ve savaş ortam sesi 6 dB kısılır</translation>
    </message>
    <message>
        <source>Battle: Lower Sound in Snipermode Enabled</source>
        <translation>Savaş: Keskin Nişancı Modunda Sesi Kıs</translation>
    </message>
    <message>
        <source>Enable or Disable BaseCapture Siren Modul</source>
        <translation>Üs ele geçirme sireni modülünü açar ya da kapatır</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod</source>
        <translation>Üs Ele Geçirme Sireni</translation>
    </message>
    <message>
        <source>Basecapture Siren Mod Enabled</source>
        <translation>Üs Ele Geçirme Sireni Açık</translation>
    </message>
    <message>
        <source>Enable or Disable MP3 Sound (must copy mp3 File to res/audioww)</source>
        <translation>MP3 sesini açar ya da kapatır (MP3 dosyası res/audioww klasörüne kopyalanmalıdır)</translation>
    </message>
    <message>
        <source>CustomMP3</source>
        <translation>CustomMP3</translation>
    </message>
    <message>
        <source>CustomMP3 Enabled</source>
        <translation>CustomMP3 Açık</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to res_mods/0.9.20.0/scripts/client/gui/mods/veltram)</source>
        <translation>Özel Altıncı His simgesini açar ya da kapatır (sixthsense.png res_mods/0.9.20.0/scripts/client/gui/mods/veltram klasörüne kopyalanmalıdır)</translation>
    </message>
    <message>
        <source>CustomIcon</source>
        <translation>CustomIcon</translation>
    </message>
    <message>
        <source>CustomIcon Enabled</source>
        <translation>CustomIcon Açık</translation>
    </message>
    <message>
        <source>If checked, Camouflage will be erased from all tank in battle.</source>
        <translation>İşaretliyse savaşta tüm tankların kamuflajı kaldırılır.</translation>
    </message>
    <message>
        <source>Battle Camo Remover</source>
        <translation>Savaşta Kamuflajı Kaldır</translation>
    </message>
    <message>
        <source>Erase Camouflage in Battle</source>
        <translation>Savaşta Kamuflajı Kaldır</translation>
    </message>
    <message>
        <source>If checked, Paints will be erased from all tank in battle.</source>
        <translation>İşaretliyse savaşta tüm tankların boyası kaldırılır.</translation>
    </message>
    <message>
        <source>Battle Paint Remover</source>
        <translation>Savaşta Boyayı Kaldır</translation>
    </message>
    <message>
        <source>Erase Paint in Battle</source>
        <translation>Savaşta Boyayı Kaldır</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; Clan Logos will be erased from tank in hangar / battle.</source>
        <translation>“Açık” işaretliyse klan logoları garajda ve savaşta tanklardan kaldırılır.</translation>
    </message>
    <message>
        <source>Clan Logo Remover</source>
        <translation>Klan Logolarını Kaldır</translation>
    </message>
    <message>
        <source>Erase Clan Logos from Tank</source>
        <translation>Tanktan Klan Logolarını Kaldır</translation>
    </message>
    <message>
        <source>If check &quot;Enabled&quot; ALL Decals (Clan Logos / National Decal / Custom Inscriptions) will be erased from tank in hangar / battle.</source>
        <translation>“Açık” işaretliyse TÜM çıkartmalar (klan logoları, ulusal amblemler, özel yazılar) garajda ve savaşta tanklardan kaldırılır.</translation>
    </message>
    <message>
        <source>Decal Remover</source>
        <translation>Çıkartmaları Kaldır</translation>
    </message>
    <message>
        <source>Erase Decals from Tank</source>
        <translation>Tanktan Çıkartmaları Kaldır</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM GUI Button/Carousell Sound</source>
        <translation>VELTRAM düğme ve atlıkarınca sesini açar ya da kapatır</translation>
    </message>
    <message>
        <source>GUI Button Sound</source>
        <translation>Arayüz Düğme Sesi</translation>
    </message>
    <message>
        <source>Show Tarnwick Customization Hangar by default</source>
        <translation>Tarnwick Kişiselleştirme Garajını varsayılan olarak göster</translation>
    </message>
    <message>
        <source>Show Customization Hangar</source>
        <translation>Kişiselleştirme Garajını Göster</translation>
    </message>
    <message>
        <source>Enable or Disable RED Button Sound for Login and Fightbutton</source>
        <translation>Giriş ve “Savaş!” düğmesi için KIRMIZI düğme sesini açar ya da kapatır</translation>
    </message>
    <message>
        <source>RED Button Sound</source>
        <translation>KIRMIZI Düğme Sesi</translation>
    </message>
    <message>
        <source>Custom Hangars</source>
        <translation>Özel Garajlar</translation>
    </message>
    <message>
        <source>Homepage of Tarnwick Hangars.</source>
        <translation>Tarnwick Hangars ana sayfası.</translation>
    </message>
    <message>
        <source>VELTRAM Homepage</source>
        <translation>VELTRAM Ana Sayfası</translation>
    </message>
    <message>
        <source>VELTRAM Homepage. You can download here all updates and addons.</source>
        <translation>VELTRAM ana sayfası. Tüm güncellemeleri ve eklentileri buradan indirebilirsiniz.</translation>
    </message>
    <message>
        <source>Donate</source>
        <translation>Bağış Yap</translation>
    </message>
    <message>
        <source>You can donate us, if you like this mod.</source>
        <translation>Bu modu beğendiyseniz bize bağış yapabilirsiniz.</translation>
    </message>
    <message>
        <source>Enable or Disable  Sound when Ribbon Panel Show/UnShow</source>
        <translation>Şerit paneli gösterilirken ya da gizlenirken çalan sesi açar ya da kapatır</translation>
    </message>
    <message>
        <source>Ribbon Panel Sound</source>
        <translation>Şerit Paneli Sesi</translation>
    </message>
    <message>
        <source>Plays a sound like a bell if you make a critical hit (Gun / Treads) on an enemy tank.</source>
        <translation>Bir düşman tankına kritik isabet (top / palet) ettirdiğinizde zil sesi çalar.</translation>
    </message>
    <message>
        <source>Critical Hit Bell Enabled</source>
        <translation>Kritik İsabet Zili Açık</translation>
    </message>
    <message>
        <source>Enable or Disable Sound when Ally killed from Enemy</source>
        <translation>Bir müttefik düşman tarafından yok edildiğinde çalan sesi açar ya da kapatır</translation>
    </message>
    <message>
        <source>Ally killed by Enemy Sound</source>
        <translation>Müttefik Yok Edildi Sesi</translation>
    </message>
    <message>
        <source>Plays a sound when Ammo Bay is critical.</source>
        <translation>Mühimmat deposu hasar gördüğünde bir ses çalar.</translation>
    </message>
    <message>
        <source>Critical Ammo Bay</source>
        <translation>Mühimmat Deposu Hasarı</translation>
    </message>
    <message>
        <source>Sound played when gun full focused.</source>
        <translation>Nişan tam toplandığında çalan ses.</translation>
    </message>
    <message>
        <source>Sight Convergence Sound</source>
        <translation>Nişan Toplanma Sesi</translation>
    </message>
    <message>
        <source>Enable or Disable VELTRAM Sound for activate Equipment in Battle</source>
        <extracomment>Consumables, as the game calls them (repair kit, first aid kit, fire extinguisher), not equipment.</extracomment>
        <translation>Savaşta sarf malzemesi kullanıldığında çalan VELTRAM sesini açar ya da kapatır</translation>
    </message>
    <message>
        <source>Battle Equipment Sound</source>
        <extracomment>The sound when the player uses a consumable in battle (repair kit, first aid kit, fire extinguisher). The game calls these consumables, not equipment: use the game&apos;s word for consumables.</extracomment>
        <translation>Savaş Sarf Malzemesi Sesi</translation>
    </message>
    <message>
        <source>No SOUNDBANK for Music found. Function disabled</source>
        <translation>Müzik için SOUNDBANK bulunamadı. İşlev kapatıldı</translation>
    </message>
    <message>
        <source>Engine Sounds Mod Available</source>
        <translation>Motor Sesleri Modu Mevcut</translation>
    </message>
    <message>
        <source>Gun Sounds Mod Available</source>
        <translation>Top Sesleri Modu Mevcut</translation>
    </message>
    <message>
        <source>Hit Sounds Mod Available</source>
        <translation>İsabet Sesleri Modu Mevcut</translation>
    </message>
    <message>
        <source>IngameVoice Sound Mod Available</source>
        <translation>Oyun İçi Ses Modu Mevcut</translation>
    </message>
    <message>
        <source>Enable or Disable Custom SixthSense Icon (must copy sixthsense.png to %1scripts/client/gui/mods/veltram)</source>
        <extracomment>%1 is the game&apos;s res_mods folder, ending in a slash.</extracomment>
        <translation>Özel Altıncı His simgesini açar ya da kapatır (sixthsense.png %1scripts/client/gui/mods/veltram klasörüne kopyalanmalıdır)</translation>
    </message>
    <message>
        <source>Another program changed this file after this window opened:

%1

Overwrite it with the settings shown here?</source>
        <translation>Bu pencere açıldıktan sonra başka bir program bu dosyayı değiştirdi:

%1

Burada gösterilen ayarlarla üzerine yazılsın mı?</translation>
    </message>
    <message>
        <source>Overwrite</source>
        <translation>Üzerine yaz</translation>
    </message>
</context>
<context>
    <name>veltram::CopyWorker</name>
    <message>
        <source>Copying %1/%2</source>
        <extracomment>%1 is a folder below res_mods, %2 a file in it.</extracomment>
        <translation>%1/%2 kopyalanıyor</translation>
    </message>
</context>
<context>
    <name>veltram::GameUpdate</name>
    <message>
        <source>The game was updated from version %1 to version %2, and the settings for %2 differ from your choices in %1.

Bring your choices from %1 into %2?</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Oyun %1 sürümünden %2 sürümüne güncellendi ve %2 sürümünün ayarları %1 sürümündeki seçimlerinizden farklı.

Seçimleriniz %1 sürümünden %2 sürümüne taşınsın mı?</translation>
    </message>
    <message>
        <source>Bring my choices</source>
        <extracomment>A button: the earlier version&apos;s choices replace those that the window shows.</extracomment>
        <translation>Seçimlerimi taşı</translation>
    </message>
    <message>
        <source>Keep these</source>
        <extracomment>A button: the window keeps the settings that it shows, those of the new version.</extracomment>
        <translation>Bunları koru</translation>
    </message>
    <message>
        <source>Your settings were found in the folder of version %1. Install Veltram for the new version %2 first.</source>
        <extracomment>%1 is the earlier version of the game, %2 the new one, such as 1.13.0.0 and 1.14.0.0.</extracomment>
        <translation>Ayarlarınız %1 sürümünün klasöründe bulundu. Önce Veltram’ı yeni %2 sürümü için kurun.</translation>
    </message>
</context>
<context>
    <name>veltram::MessageBox</name>
    <message>
        <source>Copy</source>
        <translation>Kopyala</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tümünü Seç</translation>
    </message>
</context>
<context>
    <name>veltram::Pictures</name>
    <message>
        <source>Sound Mod Settings  -  Nations Edition</source>
        <extracomment>On the banner of the mod&apos;s edition with the nations&apos; flags, under VELTRAM; &quot;Nations Edition&quot; is the edition&apos;s name. At most about 336 px at 18 px bold.</extracomment>
        <translation>Ses Modu Ayarları  -  Nations Edition</translation>
    </message>
    <message>
        <source>Sound Mod Settings</source>
        <extracomment>On the main window&apos;s banner, under VELTRAM. At most about 560 px at 18 px bold.</extracomment>
        <translation>Ses Modu Ayarları</translation>
    </message>
    <message>
        <source>Engine Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Motor Sesleri</translation>
    </message>
    <message>
        <source>Gun Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Top Sesleri</translation>
    </message>
    <message>
        <source>Hit Sounds</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>İsabet Sesleri</translation>
    </message>
    <message>
        <source>Ingame Voices</source>
        <extracomment>An add-on pack&apos;s name on its button, under VELTRAM: at most about 136 px at 13 px bold.</extracomment>
        <translation>Oyun İçi Sesler</translation>
    </message>
    <message>
        <source>custom hangars</source>
        <extracomment>Small, in lower case, on the button to the custom hangars&apos; page, under HANGARS.</extracomment>
        <translation>özel garajlar</translation>
    </message>
    <message>
        <source>homepage</source>
        <extracomment>Small, in lower case, on the button to the mod&apos;s homepage, under VELTRAM.</extracomment>
        <translation>ana sayfa</translation>
    </message>
    <message>
        <source>support the mod</source>
        <extracomment>Small, in lower case, on the button to the donation page, under DONATE.</extracomment>
        <translation>modu destekleyin</translation>
    </message>
</context>
<context>
    <name>veltram::Program</name>
    <message>
        <source>Select your World of Tanks directory!</source>
        <translation>World of Tanks klasörünüzü seçin!</translation>
    </message>
    <message>
        <source>World of Tanks directory</source>
        <extracomment>What could not be loaded, shown after &quot;Couldn&apos;t load:&quot;.</extracomment>
        <translation>World of Tanks klasörü</translation>
    </message>
    <message>
        <source>res_mods path in paths.xml</source>
        <extracomment>What could not be loaded; res_mods and paths.xml are the game&apos;s own names.</extracomment>
        <translation>paths.xml içindeki res_mods yolu</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Hata</translation>
    </message>
    <message>
        <source>Couldn&apos;t load: %1
Execution stopped!</source>
        <extracomment>%1 is a folder, a file or an element of the settings file.</extracomment>
        <translation>Yüklenemedi: %1
Çalışma durduruldu!</translation>
    </message>
</context>
<context>
    <name>veltram::SettingsDocument</name>
    <message>
        <source>Cannot save %1: %2</source>
        <extracomment>%1 is the settings file, %2 the reason: a sentence of ours that ends in a full stop, or the system&apos;s own words.</extracomment>
        <translation>%1 kaydedilemiyor: %2</translation>
    </message>
    <message>
        <source>the file is read-only.</source>
        <translation>dosya salt okunur.</translation>
    </message>
    <message>
        <source>Cannot save %1: the file is in use by another program. Close that program and save again.</source>
        <translation>%1 kaydedilemiyor: dosya başka bir program tarafından kullanılıyor. O programı kapatıp yeniden kaydedin.</translation>
    </message>
    <message>
        <source>Cannot save %1: the folder %2 is read-only.</source>
        <translation>%1 kaydedilemiyor: %2 klasörü salt okunur.</translation>
    </message>
</context>
</TS>
