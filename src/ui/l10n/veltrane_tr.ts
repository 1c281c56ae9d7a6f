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
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Anahtarlar sistem kasasında (%1) saklanır ve asla ayar dosyalarına ya da günlüklere girmez.</translation>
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
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>Kullanımda: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Bağlantıyı test etmek için yukarıdaki başka adresi düzeltin veya listeden bir site seçin.</translation>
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
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Limit, kaldıraç dahil tüm pozisyon değerini sınırlar — borsadaki “Değer” sütunundaki sayının aynısı. 20x kaldıraçla %1 limit, kendi paranızdan %2 demektir.</translation>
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
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>Koruma hâlâ önceki değerlerle çalışıyor. “Uygula”ya basın.</translation>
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
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Hacmin bir kısmı piyasa fiyatından kapanır — zarar gerçekleşir. Rakamlar yaklaşıktır: motor kesin miktarı lot adımına yuvarlayarak hesaplar.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Yeni limitler bekleyen emirleri değiştirecek</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n pozisyonu kes</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n emri değiştir</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Long: piyasa fiyatından yaklaşık %1 USDT kesinti (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Short: piyasa fiyatından yaklaşık %1 USDT kesinti (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>%1 alış emri: iptal edilecek</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>%1 satış emri: iptal edilecek</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>%1 alış emri: %2 miktarına küçültülecek</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>%1 satış emri: %2 miktarına küçültülecek</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>En küçük limit 0.01 USDT’dir.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>1 USDT’nin altında bu limite hiçbir emir sığmaz: her yeni giriş iptal edilir.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Bu limit her girişi engeller</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>1 USDT’nin altındaki bir limit hiçbir emre yer bırakmaz: siz yükseltene kadar her yeni giriş iptal edilir.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Bu limite hiçbir emir sığmaz: enstrümanlarınızın izin verdiği en küçük emir yaklaşık %1 USDT. Siz yükseltene kadar her yeni giriş iptal edilir.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Yine de uygula</translation>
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
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>Koruma çalışmayabilir — bu sürüm artık desteklenmiyor</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Bağlandı — borsanın ilk yanıtı bekleniyor</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>Koruma hesabı göremiyor — borsadan güncelleme yok</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>Koruma çalışıyor · kısıtlama bitene kadar yalnızca kapatma</translation>
    </message>
    <message id="restrictedEnd">
        <source>%1 (%2 UTC)</source>
        <extracomment>Not translated: the same text in every language. %1: local time, %2: the same instant in UTC (HH:mm)</extracomment>
        <translation>%1 (%2 UTC)</translation>
    </message>
    <message id="restrictedChip">
        <source>Restricted until %1 · %2</source>
        <extracomment>Chip of a restricted account. %1: its end, e.g. 02:00 (00:00 UTC); %2: time left, e.g. 5 h 12 min
May stay as written: UTC</extracomment>
        <translation>%1 tarihine kadar kısıtlı · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Kısıtlı · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n hesap kısıtlı</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Günün zararı günlük zarar limitine ulaştı. Kısıtlama bitene kadar pozisyon açan veya büyüten emirler iptal edilir; kapatma, kâr al ve zarar durdur emirleri kalır.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Mola veriyorsunuz. Mola bitene kadar pozisyon açan veya büyüten emirler iptal edilir; kapatma, kâr al ve zarar durdur emirleri kalır.</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 sa %2 dk</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 dk</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>1 dk’dan az</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Günlük zarar limiti</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Günün zararı (00:00 UTC’den beri) bu tutara ulaşırsa gün sıfırlanana kadar yalnızca kapatma</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Günlük zarar limitine göre bugünkü sonuç</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Bugün %1 / %2 · %3 · %4 itibarıyla</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Bugün —, %1 itibarıyla bilinmiyor</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Bugün —, henüz ölçülmedi</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Gün sıfırlandıktan sonra geçerli; o zamana kadar %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>kapalı</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Kısıtlama sürerken daha sıkı değerler hemen uygulanır; daha gevşek olanlar kısıtlamadan sonraki gün sıfırlamasını bekler.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Mola ver</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>İşlemlere mola</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Mola bitene kadar pozisyon açan veya büyüten her emir iptal edilir; kapatma, kâr al ve zarar durdur emirleri kalır. Bu sürede limitler yalnızca sıkılaştırılabilir, anahtarlar ve hesap kaldırılamaz.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 saat</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 saat</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>Gün sıfırlanana kadar, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>Bu geri alınamaz: mola sonuna kadar sürer.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Molayı başlat</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1 hesabında günün zararı limite yaklaşıyor</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1 hesabında yalnızca kapatma</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1 hesabında kısıtlama sona erdi</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>API anahtarı yok</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>borsa API anahtarını reddetti</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>bağlantı hatası</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>borsaya bağlı değil</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>borsa henüz yanıt vermedi</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>borsadan güncelleme yok</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>koruma kapalı</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Uygulanmıyor — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Devreye girmeyebilir — bu sürüm artık desteklenmiyor</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Pozisyonlar görünmüyor — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Emirler görünmüyor — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>son veri %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>Koruma güvenilir olmayabilir — uygulamayı güncelleyin</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>Koruma çalışmıyor · 0 / %1</translation>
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
    <message id="sideBuy">
        <source>Buy</source>
        <translation>Alış</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Satış</translation>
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
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Limitin üzerinde</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Limitin üzerinde — küçültülüyor</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Güncellendi: %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Henüz güncelleme yok</translation>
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
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>%2 tutarındaki %1 emri %3 giriş limitini aşıyor</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>%2 tutarındaki %1 emri, pozisyon limiti %4 iken pozisyonu %3 seviyesine çıkaracak</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>%1 emri (%2), kesintiden sonra pozisyonu %3 değerine çıkarır; pozisyon limiti %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>%2 tutarındaki %1 emri %3 pozisyon limitinin üzerinde bir pozisyon açacak</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>emri %1 tutarına küçültüyorum (%3 yerine %2)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>emri iptal ediyorum (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>izin verilen miktar %1 minimum lotun altında, emri iptal ediyorum (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>%1 zaten gerçekleşti, küçültülemez, gerçekleşmeyen kalanı iptal ediyorum (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>%2 tutarındaki %1 pozisyonu %3 pozisyon limitini aşıyor</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>%2 tutarındaki %1 pozisyonu %3 pozisyon limitini aşıyor (giriş de %4 giriş limitini aşıyor)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>%2 tutarındaki %1 girişi %3 giriş limitini aşıyor, piyasa emri zamanında yakalanamadı</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>%2 tutarındaki %1 girişi %3 giriş limitini aşıyor (pozisyon da %4 pozisyon limitini aşıyor), piyasa emri zamanında yakalanamadı</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>%1 kadar azaltıyorum (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>%1 kadar azaltıyorum (%2, en küçük lot)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>kalan %1 minimum lotun altında kalırdı, pozisyonun tamamını %2 tutarında kapatıyorum (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>%1 pozisyonu: ne değeri ne de fiyatı biliniyor — atlandı</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>%2 tutarındaki %1 pozisyonu %4 limitinin %3 toleransı içinde — dokunulmadı</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>%2 tutarındaki %1 girişi %4 giriş limitinin %3 toleransı içinde — dokunulmadı</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>%1 için işlem kuralı yok (lot adımı ve minimum miktar) — borsanın reddedeceği bir emir gönderilmesin diye azaltma atlandı</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2 üzerindeki %1 emri pozisyonu azaltıyor — dokunulmadı</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2 üzerindeki %1 emri: fiyat bilinmiyor (pozisyonu ve son fiyatı olmayan piyasa emri) — atlandı</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>%2 üzerindeki %3 tutarındaki %1 emri limitin %4 toleransı içinde — dokunulmadı</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>%1 için işlem kuralı yok (lot adımı ve minimum miktar) — %2 emri atlandı</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — başarısız: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — bağlantı koptu, sonuç bilinmiyor, kontrol ediliyor: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — emir önce gerçekleşti, bundan sonra pozisyon limiti devrede</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Limit motoru: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Bağlantı kurulamadı: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Borsa sorgusu: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Pozisyon akışı: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Emir akışı: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Durum akışı: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Kayıtlı bir limit sayı olarak okunamıyor: %1 — limit geçerli değil, limitleri yeniden belirleyin</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Anahtarlar kaydedilemedi: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Bu API anahtarı salt okunur: koruma bununla emir iptal edemez ve pozisyon küçültemez. Okuma-yazma erişimli ve sözleşmeler için Emirler ve Pozisyonlar izinleri olan bir anahtar oluşturun, ardından bağlantıyı yeniden test edin.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>API anahtarında korumanın ihtiyaç duyduğu sözleşme izni yok: %1. Borsadaki anahtar ayarlarından etkinleştirin, ardından bağlantıyı yeniden test edin.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Bu borsa hesabı zaten “%1” kartı tarafından korunuyor. Bir borsa hesabının tek kartı olur: o kartı kullanın ya da başka bir hesabın anahtarlarını girin.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>borsa reddetti</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>bilinmeyen hata</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>sistem anahtar zinciri kullanılamıyor: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Borsa bu API anahtarını tanımıyor: silinmiş ya da borsanın başka bir sitesinde oluşturulmuş. API anahtarları bölümünde seçili siteyi kontrol edin veya anahtarı yeniden yapıştırın.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Gizli anahtar API anahtarıyla eşleşmiyor. Gizli anahtarı, anahtar oluşturulurken borsanın gösterdiği şekilde aynen yeniden yapıştırın.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>API anahtarında gereken izin yok: vadeli sözleşmeler için Emirler ve Pozisyonlar. Borsada anahtarın ayarlarından bu izni açın, ardından bağlantıyı yeniden test edin.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Bu bilgisayarın IP adresi anahtarın izin listesinde yok. Borsada anahtarın ayarlarından ekleyin ya da IP kısıtlaması olmayan bir anahtar kullanın.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>API anahtarının süresi doldu. Borsada yeni bir anahtar oluşturun ve API anahtarları bölümüne girin.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Bilgisayarın saati borsayla uyumsuz; eşitleniyor ve yeniden deneniyor. Tekrarlanırsa sistem ayarlarında otomatik saati açın.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Borsanın istek sınırına ulaşıldı; birazdan yeniden denenecek. Sürekli tekrarlanmadıkça yapmanız gereken bir şey yok.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>borsa reddetti: %1 (kod %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Borsanın sitesi bu adresten gelen bağlantıları reddediyor (HTTP 403). API anahtarları bölümünde başka bir site seçin: hesabınızın oluşturulduğu siteyi.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>borsa HTTP %1 ile yanıt verdi</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>borsa HTTP %1 ile yanıt verdi: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>borsa %1 adresine yönlendirmeyle yanıt verdi — izlenmedi</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — API anahtarını ve izinlerini kontrol edin</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>API anahtarı girilmemiş</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>borsayla bağlantı kapalı</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 içinde yanıt yok</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>borsanın yanıtı %1 MiB boyutundan büyük</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>bozuk borsa yanıtı: iç içe yapı %1 düzeyden derin</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>bozuk borsa yanıtı</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>liste %1 sayfaya sığmadı — anlık görüntü eksik olabilir</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>anahtar kontrolü başarısız oldu</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>emir değişikliği reddedildi: yeni miktar mevcut miktardan küçük değil</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>akışa giriş reddedildi: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>akış aboneliği reddedildi: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>akış: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 içinde bağlanılamadı</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>borsa bağlantıyı kapattı</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>akışa giriş yanıtsız kaldı</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>borsa yanıt vermiyor</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Göster</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Çıkış</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%2 kayıttan %1</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Günlüğü dışa aktar…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Günlüğü CSV olarak dışa aktar</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Günlük %1 konumuna yazılamadı: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Kaydedilecek dosya</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Borsayla bağlantı yok, koruma çalışmıyor: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>Borsayla bağlantı geri geldi, koruma yeniden çalışıyor; kesinti %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>%2 içinde ×%1</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 hesabında pozisyon küçültüldü</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 hesabında emir küçültüldü veya iptal edildi</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%2 hesabında %1 emir küçültüldü veya iptal edildi</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>%1 hesabında sonuç bilinmiyor</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 hesabında koruma durdu</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 hesabında koruma yeniden çalışıyor</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 hesabında API anahtarı reddedildi</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Koruma devreye girdiğinde bildir</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Pencere önde değilken bir pozisyon küçültüldüğünde, bir emir değiştiğinde veya koruma durduğunda masaüstü bildirimi</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Bugün %1: %2 günlük zarar limitine ulaşıldı — %3 tarihine kadar kısıtlı: yalnızca kapatma, yeni girişler iptal edilir</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Mola verildi — %1 tarihine kadar kısıtlı: yalnızca kapatma, yeni girişler iptal edilir</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Bugün %1: %2 günlük zarar limitine ulaşıldı — kısıtlama artık %3 tarihine kadar sürüyor</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Mola uzatıldı — %1 tarihine kadar kısıtlı</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Yeni bir gün — günlük zarar kısıtlaması bitti, girişlere yeniden izin var</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>Mola bitti — girişlere yeniden izin var</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>%1 tarihine kadar süren kısıtlama sırasında kapatıldı — bir sonraki açılışta devam eder</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Gün değişene kadar kısıtlı — %2 üzerindeki %1 giriş emrini iptal ediyorum (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Gün değişene kadar kısıtlı — %1 pozisyonu %2 oldu (önce %3), %4 azaltıyorum</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Bugün %1: %3 günlük zarar limitinin %2 kadarı</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Yeni bir gün — bekleyen gevşetilmiş limitler uygulandı</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Günlük zarar limiti</translation>
    </message>
</context>
</TS>
