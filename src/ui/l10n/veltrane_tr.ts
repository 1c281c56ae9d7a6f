<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="tr" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Hesap ekle</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Hesap işlemleri</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Hesap adı</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Hesabı kaldır</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Kayıtlı API anahtarları ve limitler hesapla birlikte uygulamadan silinir ve bu hesabın koruması çalışmayı durdurur. Borsadaki açık pozisyonlara dokunulmaz.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>“%1” kaldırılsın mı?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Yeniden adlandır</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Hesabı yeniden adlandır</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n hesap</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Henüz hesap yok</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Korumayı açmak için bir borsa ekleyin</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Hesaplara dön</translation>
    </message>
    <message id="badgeDemo">
        <source>DEMO</source>
        <translation>DEMO</translation>
    </message>
    <message id="badgeReal">
        <source>REAL</source>
        <translation>REAL</translation>
    </message>
    <message id="equity">
        <source>Equity</source>
        <translation>Net hesap değeri</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Hesap yok</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Yolunda</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API anahtarları</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API anahtarı</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API gizli anahtarı</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Demo hesap</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Bağlantıyı test et</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Anahtarları kaldır</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Yapılandırıldı ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Yapılandırılmadı</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Başarısız ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (Keychain / Credential Manager) and never touch settings files or logs.</source>
        <translation>Anahtarlar sistem kasasında (Keychain / Credential Manager) saklanır ve asla ayar dosyalarına ya da günlüklere girmez.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Borsa sitesi</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Anahtarlar yalnızca oluşturuldukları sitede çalışır. Demo hesaplar her zaman demo hizmetini kullanır.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Küresel</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Küresel, yedek adres</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Hollanda</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Türkiye</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Kazakistan</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Gürcistan</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Birleşik Arap Emirlikleri</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Endonezya</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Başka adres</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>REST adresi</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Akış adresi (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Bu adresleri kullan</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Tam adresi girin, örneğin https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>https:// kullanın — şifresiz http:// yalnızca bu bilgisayar için kabul edilir (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Tam adresi girin, örneğin wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>wss:// kullanın — şifresiz ws:// yalnızca bu bilgisayar için kabul edilir (localhost, 127.0.0.1).</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Koruma</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Maks. pozisyon değeri</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Sembol başına toplam pozisyon değerinin tavanı</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Maks. giriş değeri</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Tek bir girişin (emrin) değer tavanı</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limit etkin</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Boş — limit kapalı</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>/ %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>limitin</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%2 USDT limitin %1 kadarı</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Limite en yakın pozisyon</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Yalnızca USDT sürekli sözleşmeleri için geçerlidir. Spot, ters sözleşmeler ve opsiyonlar uygulama tarafından görülmez ve sınırlanmaz.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the "Value" column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Limit, kaldıraç dahil tüm pozisyon değerini sınırlar — borsadaki "Değer" sütunundaki sayının aynısı. 20x kaldıraçla %1 limit, kendi paranızdan %2 demektir.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Uygula</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Vazgeç</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Değişiklikler uygulanmadı</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press "Apply".</source>
        <translation>Koruma hâlâ önceki değerlerle çalışıyor. "Uygula"ya basın.</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Uygulanmadı</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Yeni limit açık pozisyonları küçültecek</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>%n pozisyon piyasa fiyatından yaklaşık %1 USDT küçültülecek.</numerusform>
        </translation>
    </message>
    <message id="cutOrders">
        <source>Active orders will also be shrunk or cancelled.</source>
        <translation>Aktif emirler de küçültülecek veya iptal edilecek.</translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Hacmin bir kısmı piyasa fiyatından kapanır — zarar gerçekleşir. Rakamlar yaklaşıktır: motor kesin miktarı lot adımına yuvarlayarak hesaplar.</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Korumanın çalışması için API anahtarları gerekli</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Limitler denetlenmiyor ve pozisyonlar küçültülmüyor.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API anahtarlarını girin</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>Koruma çalışıyor</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Bağlanıyor…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Borsaya bağlı değil</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Bağlantı hatası</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>API anahtarı yok</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Limit belirlenmedi</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Koruma anahtarı kapalı</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Koruma açık</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Koruma kısmi · %1 / %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Koruma çalışmıyor — hata</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Açık pozisyonlar</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Aktif emirler</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Korumanın yaptıkları</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Sembol</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Miktar</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Fiyat</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Değer</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>K/Z</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>Long</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>Short</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>gerçekleşti</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>piyasa</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Giriş limitinin üzerinde</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>%1 USDT giriş limitinin üzerinde</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Yalnızca azalt</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>koruma bu emirlere asla dokunmaz, yalnızca riski azaltırlar</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Açık pozisyon yok</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Piyasaya girdiğiniz anda pozisyonlar burada görünür</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Aktif emir yok</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Henüz gerçekleşmemiş emirler burada görünür</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Henüz olay yok</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Her işlem burada görünür: pozisyon küçültüldü, emir küçültüldü veya iptal edildi</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API anahtarları artık başka bir hesabı gösteriyor — önceki geçmiş temizlendi</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Veriler eski — %1 süredir güncelleme yok</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Son güncelleme: %1</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 sn</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 dk</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>bir saatten fazla</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Hata: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Yeniden dene</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Ayarlar</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Görünüm</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Açık</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Koyu</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Arayüz dili</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Sistemle aynı</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>makine çevirisi</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Makine çevirisidir, anadili konuşan biri tarafından gözden geçirilmedi. İngilizce ve Rusça elle yazılmıştır.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Oturum açılınca başlat</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Koruma siz terminali açmadan önce devrededir</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Bu sistemde kullanılamıyor — izinler eksik. Uygulamayı başlangıca elle ekleyin.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Sistem tepsisine küçült</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Kapatmak pencereyi gizler — koruma çalışmaya devam eder</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Kaydet</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>İptal</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>İhlalsiz %n gün</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Seri bugün bozuldu</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Seri beklemede</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Koruma şu anda çalışmıyor, bu yüzden günler sayılmıyor. Biriktirdiğiniz günler saklanır ve koruma geri geldiğinde sayım devam eder.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>En iyi seri — %n gün</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n gün</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Koruma altında ilk gün. Limit belirlendi ve tavan çalışıyor.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Üst üste üç gün ihlalsiz. Bu artık tesadüf değil.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Tek bir ihlal olmadan koca bir hafta. Alışkanlık başladı.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>İki hafta. Giriş büyüklüğü artık ruh haline bağlı değil.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Üç hafta aralıksız. Bir alışkanlığın çaba gerektirmemeye başlaması aşağı yukarı bu kadar sürer.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>İhlalsiz bir ay. Limitinize bakın — belki de onu yükseltmek yerine olduğu gibi bırakma zamanıdır.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>İki ay. Sınırlayıcı artık neredeyse hiç müdahale etmiyor — işi yapan siz, o değil.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Yüz gün. Bu, çoğu alım satım sisteminin ömründen daha uzun.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>İhlalsiz yarım yıl. Piyasa birkaç kez ruh hâlini değiştirdi; siz değiştirmediniz.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>İhlalsiz bir yıl. Böyle seriler hakkında kimse hikâye anlatmaz, çünkü anlatacak bir şey yoktur.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Dün bir ihlal vardı, bugün temiz. Sayım yeniden başlıyor.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>İhlalsiz bir gün. Bütün iş bu — yarın da aynısını yapın.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Seri sıfırlandı, alışkanlık değil. Alışkanlıklar günlerle değil, geri dönüşlerle sayılır.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Masaya limitiniz yerindeyken döndünüz. Bir tökezleme ile bir çöküş arasındaki fark budur.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>İhlalden sonraki ilk gün pahalı olanıdır. Bundan sonrası daha ucuz.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Dün zaten sayıldı. Bugün kendi başına sayılır.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Limit tutuyor. Yapacak bir şey yok — sonuç tam da bu.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Tek bir müdahale bile yok. Önceden seçtiğiniz büyüklükle girdiniz.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Sakin bir gün şanslı bir günden daha değerlidir. Şans bilerek tekrarlanamaz.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Seri, siz fazladan hiçbir şey yapmadığınız sürece büyür.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Sınırlayıcıya bugün gerek kalmadı. Çoğu zaman böyle olmalı.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Giriş büyüklüğü kontrol altında. Zaten kontrol altında olabilecek tek şey o.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Piyasanın ruh hâline göre değil, kendi kurallarınıza göre işlem yapıyorsunuz.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Tavanın sınanmasına gerek kalmayan bir gün daha.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Disiplin sıkıcı görünür. Sıkıcı iyidir.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Hiçbir şey olmadı. Bir işlem gününün getirebileceği en iyi haber.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Terminali on beş dakikalığına kapatın. Değerlendirme yok, analiz yok — sadece ekrandan uzaklaşın.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Telefonunuz olmadan yürüyüşe çıkın. Yirmi dakikalık yürüyüş aritmetiğinizi geri getirir.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Bugün limiti yükseltmeyin. İhlalin hemen ardından daha yüksek bir tavan isteyen şey sağduyu değildir.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Girişten önceki dakikada ne olduğunu yazın. Grafikte değil — içinizde.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Su için ve bir şeyler yiyin. Açlık ve susuzluk ufkunuzu tek bir muma indirir.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Bir hafta önce belirlediğiniz giriş büyüklüğüne bakın. O sayıyı sakin bir insan seçti.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>İhlal bir veridir, hüküm değil. Sınırlayıcı, kontrolü kaybetmenin size daha ucuza mal olması için var.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Bugün kaybı geri almaya çalışmayın. İntikam işlemi aynı giriştir, sadece daha büyüğü.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Kaç saat uyuduğunuzu sayın. Altı saatin altındaysa işlem günü bitmiştir.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Bugün ne kadar kaybetmeye razı olduğunuzu yüksek sesle söyleyin. Yüksek sesle — içinizden söylenince rakam kayar.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Telefonunuzu bir saatliğine başka bir odaya götürün. Kapatmayın — uzağa götürün.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Bu haftaki üçüncü ihlalse sorun piyasada değil. Limiti, yokluğunu hissetmeyeceğiniz bir büyüklüğe indirin.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Güncelle</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>%1 sürümü yayında</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Yenilikler</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Güncelleme sırasında uygulama kapanacak</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Yeni sürümü kurarken uygulama çalışmaz: limitler denetlenmez ve pozisyonlar küçültülmez. Bunun kabul edilebilir olduğu bir an seçin.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Şu anda %n açık pozisyonunuz var.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>İndirme sayfasını aç</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Bu sürüm sizi koruyamayabilir</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>%1 sürümünde bilinen bir kusur var: uygulama sağlıklı görünürken limitler devreye girmeyebilir. Yeni pozisyon açmadan önce güncelleyin.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Değişiklikler kaydedilemiyor: %1. Program kapatıldığında kaybolacaklar.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>ayar dosyası başlangıçta okunamadı</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>veri klasörü oluşturulamıyor</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>veri klasörü yazmaya karşı korumalı</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>disk dolu</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>ayar dosyası yazılamıyor</translation>
    </message>
</context>
</TS>
