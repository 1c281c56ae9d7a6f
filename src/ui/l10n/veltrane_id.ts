<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Tambah akun</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Tindakan akun</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Nama akun</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Hapus akun</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Kunci API dan batas yang tersimpan dihapus bersama akun di aplikasi, dan perlindungan untuk akun ini berhenti bekerja. Posisi terbuka di bursa tidak disentuh.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>Hapus “%1”?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Ganti nama akun</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n akun</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Belum ada akun</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Tambahkan bursa untuk menyalakan perlindungan</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Kembali ke daftar akun</translation>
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
        <translation>Ekuitas</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Tidak ada akun</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Sesuai jalur</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Kunci API</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Kunci API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Rahasia API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Akun demo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Uji koneksi</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Hapus kunci</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Terkonfigurasi ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Belum dikonfigurasi</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Gagal ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Kunci disimpan di brankas sistem (%1) dan tidak pernah masuk ke file pengaturan atau log.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Situs bursa</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Kunci hanya berfungsi di situs tempat kunci itu dibuat. Akun demo selalu memakai layanan demo.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Internasional</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Internasional, alamat cadangan</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Belanda</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Turki</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Kazakstan</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Uni Emirat Arab</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Alamat lain</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>Alamat REST</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Alamat aliran (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Pakai alamat ini</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Masukkan alamat lengkap, misalnya https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Gunakan https:// — http:// tanpa enkripsi hanya diizinkan untuk komputer ini (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Masukkan alamat lengkap, misalnya wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Gunakan wss:// — ws:// tanpa enkripsi hanya diizinkan untuk komputer ini (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>Digunakan: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Perbaiki alamat lain di atas atau pilih situs dari daftar untuk menguji koneksi.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Perlindungan</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Nilai posisi maks.</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Batas atas nilai total posisi per simbol</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Nilai entri maks.</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Batas atas nilai satu entri (order)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Batas aktif</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Kosong — batas nonaktif</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>dari %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>dari batas</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 dari batas %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Posisi terdekat ke batas</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Hanya berlaku untuk perpetual USDT. Spot, kontrak inverse, dan opsi tidak terlihat oleh aplikasi dan tidak dibatasi.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Batas ini membatasi seluruh nilai posisi, termasuk leverage — angka yang sama dengan kolom “Nilai” di bursa. Batas %1 pada 20x setara dengan %2 uang Anda sendiri.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Terapkan</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Buang</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Perubahan belum diterapkan</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>Perlindungan masih berjalan dengan nilai sebelumnya. Tekan “Terapkan”.</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Belum diterapkan</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Batas baru akan memangkas posisi terbuka</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>%n posisi akan dipangkas sekitar %1 USDT pada harga pasar.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Sebagian volume ditutup dengan harga pasar — kerugian menjadi terealisasi. Angka-angka ini perkiraan: mesin menghitung ukuran pasti dengan pembulatan ke langkah lot.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Batas baru akan mengubah order yang menunggu</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Pangkas %n posisi</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Ubah %n order</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Long: dipangkas di harga pasar sekitar %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Short: dipangkas di harga pasar sekitar %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Order beli %1: dibatalkan</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Order jual %1: dibatalkan</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Order beli %1: diperkecil menjadi %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Order jual %1: diperkecil menjadi %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>Batas terkecil adalah 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>Di bawah 1 USDT tidak ada order yang muat di batas ini: setiap entri baru akan dibatalkan.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Batas ini memblokir setiap entri</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Batas di bawah 1 USDT tidak menyisakan ruang untuk order apa pun: setiap entri baru akan dibatalkan sampai Anda menaikkannya.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Tidak ada order yang muat di batas ini: order terkecil yang diizinkan instrumen Anda sekitar %1 USDT. Setiap entri baru akan dibatalkan sampai Anda menaikkannya.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Tetap terapkan</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Perlindungan memerlukan kunci API agar bisa bekerja</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Batas tidak diperiksa dan posisi tidak dikurangi.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Masukkan kunci API</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>Perlindungan bekerja</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Menghubungkan…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Tidak terhubung ke bursa</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Kesalahan koneksi</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>Perlindungan mungkin tidak bekerja — versi ini tidak lagi didukung</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Terhubung — menunggu jawaban pertama dari bursa</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>Perlindungan tidak dapat melihat akun — tidak ada pembaruan dari bursa</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>Perlindungan berjalan · hanya penutupan sampai pembatasan berakhir</translation>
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
        <translation>Dibatasi sampai %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Dibatasi · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n akun dibatasi</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Kerugian hari ini mencapai batas kerugian harian. Sampai pembatasan berakhir, order yang membuka atau menambah posisi dibatalkan; order penutupan, take-profit, dan stop-loss tetap ada.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Anda sedang rehat. Sampai rehat berakhir, order yang membuka atau menambah posisi dibatalkan; order penutupan, take-profit, dan stop-loss tetap ada.</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 jam %2 mnt</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 mnt</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>kurang dari 1 mnt</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Batas kerugian harian</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Jika kerugian hari ini (sejak 00:00 UTC) mencapai jumlah ini, hanya penutupan sampai hari berganti</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Hasil hari ini terhadap batas kerugian harian</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Hari ini %1 / %2 · %3 · per %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Hari ini —, tidak diketahui sejak %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Hari ini —, belum diukur</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Berlaku setelah hari berganti; sampai saat itu %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>nonaktif</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Selama pembatasan, nilai yang lebih ketat langsung berlaku; yang lebih longgar menunggu pergantian hari setelahnya.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Rehat</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Rehat dari trading</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Sampai rehat berakhir, setiap order yang membuka atau menambah posisi dibatalkan; order penutupan, take-profit, dan stop-loss tetap ada. Selama itu batas hanya bisa diperketat, dan kunci serta akun tidak bisa dihapus.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 jam</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 jam</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>Sampai hari berganti, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>Ini tidak bisa dibatalkan: rehat berjalan sampai selesai.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Mulai rehat</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Kerugian hari ini mendekati batas di %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Hanya penutupan di %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Pembatasan berakhir di %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>tidak ada kunci API</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>bursa menolak kunci API</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>kesalahan koneksi</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>tidak terhubung ke bursa</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>bursa belum menjawab</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>tidak ada pembaruan dari bursa</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>perlindungan dimatikan</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Tidak diterapkan — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Mungkin tidak bertindak — versi ini tidak lagi didukung</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Posisi tidak terlihat — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Order tidak terlihat — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>terakhir terlihat %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>Perlindungan mungkin tidak andal — perbarui aplikasi</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>Perlindungan tidak bekerja · 0 dari %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Tidak ada kunci API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Belum ada batas</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Sakelar perlindungan mati</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Perlindungan aktif</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Perlindungan sebagian · %1 dari %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Perlindungan tidak bekerja — kesalahan</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Posisi terbuka</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Order aktif</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Yang dilakukan perlindungan</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Simbol</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Ukuran</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Harga</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Nilai</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>L/R</translation>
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
        <translation>Beli</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Jual</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>terisi</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>pasar</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Melebihi batas entri</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Melebihi batas entri %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Hanya kurangi</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>perlindungan tidak pernah menyentuh order ini, order ini hanya mengurangi risiko</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Tidak ada posisi terbuka</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Posisi muncul di sini begitu Anda masuk ke pasar</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Tidak ada order aktif</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Order yang belum terisi muncul di sini</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Belum ada peristiwa</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Setiap tindakan muncul di sini: posisi dikurangi, order diperkecil atau dibatalkan</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Kunci API kini mengarah ke akun lain — riwayat sebelumnya telah dihapus</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Data sudah usang — tidak ada pembaruan selama %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Pembaruan terakhir: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Melebihi batas</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Melebihi batas — sedang dipangkas</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Diperbarui %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Belum ada pembaruan</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 dtk</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 mnt</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>lebih dari satu jam</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Kesalahan: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Tampilan</translation>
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
        <translation>Terang</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Gelap</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Bahasa antarmuka</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Sama dengan sistem</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>terjemahan mesin</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Diterjemahkan mesin, belum ditinjau penutur asli. Bahasa Inggris dan Rusia ditulis tangan.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Sistem</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Jalankan saat masuk</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Perlindungan sudah aktif sebelum Anda membuka terminal</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Tidak tersedia di sistem ini — izin kurang. Tambahkan aplikasi ke startup secara manual.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Kecilkan ke baki sistem</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Menutup hanya menyembunyikan jendela — perlindungan tetap berjalan</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Simpan</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n hari tanpa pelanggaran</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Rangkaian terputus hari ini</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Rangkaian ditunda</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Perlindungan sedang tidak berjalan, jadi hari tidak dihitung. Apa yang sudah Anda raih tetap tersimpan dan berlanjut begitu perlindungan kembali.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Rangkaian terbaik — %n hari</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n hari</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Hari pertama di bawah perlindungan. Batas sudah diatur dan plafon bekerja.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Tiga hari berturut-turut tanpa pelanggaran. Itu bukan kebetulan lagi.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Seminggu penuh tanpa satu pun pelanggaran. Kebiasaan sudah dimulai.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Dua minggu. Ukuran entri tidak lagi bergantung pada suasana hati.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Tiga minggu berturut-turut. Kira-kira selama itulah sampai kebiasaan tidak lagi butuh usaha.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Sebulan tanpa pelanggaran. Lihat batas Anda — mungkin sudah waktunya membiarkannya, bukan menaikkannya.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Dua bulan. Pembatas hampir tidak lagi turun tangan — itu hasil kerja Anda, bukan kerjanya.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Seratus hari. Itu lebih lama dari umur kebanyakan sistem trading.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Setengah tahun tanpa pelanggaran. Pasar berganti suasana hati beberapa kali; Anda tidak.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Setahun tanpa pelanggaran. Tak ada yang bercerita tentang rangkaian seperti ini, karena tak ada yang bisa diceritakan.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Kemarin ada pelanggaran, hari ini bersih. Hitungan dimulai lagi.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Satu hari tanpa pelanggaran. Hanya itu pekerjaannya — lakukan hal yang sama besok.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Rangkaian direset, kebiasaan tidak. Kebiasaan dihitung dari berapa kali kembali, bukan dari hari.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Anda kembali ke meja dengan batas tetap terpasang. Itulah bedanya tergelincir dengan hancur total.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Hari pertama setelah pelanggaran adalah yang paling mahal. Setelah ini makin murah.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Kemarin sudah dihitung. Hari ini dihitung tersendiri.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Batas bertahan. Tidak ada yang perlu dilakukan — itulah hasilnya.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Tidak ada satu pun intervensi. Anda masuk dengan ukuran yang sudah dipilih sebelumnya.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Hari yang tenang lebih berharga daripada hari yang beruntung. Keberuntungan tidak bisa diulang dengan sengaja.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Rangkaian terus bertambah selama Anda tidak melakukan hal yang berlebihan.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Pembatas tidak diperlukan hari ini. Memang sebaiknya begitu hampir setiap saat.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Ukuran entri terkendali. Hanya itu yang memang bisa dikendalikan.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Anda trading dengan aturan sendiri, bukan mengikuti suasana hati pasar.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Satu hari lagi tanpa plafon harus diuji.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Disiplin tampak membosankan. Membosankan itu bagus.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Tidak ada yang terjadi. Kabar terbaik yang bisa dibawa hari trading.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Tutup terminal selama lima belas menit. Tanpa evaluasi, tanpa analisis — menjauhlah saja dari layar.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Jalan-jalanlah tanpa ponsel. Dua puluh menit berjalan kaki mengembalikan kemampuan berhitung Anda.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Jangan naikkan batas hari ini. Tepat setelah pelanggaran, yang menginginkan plafon lebih tinggi bukanlah akal sehat.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Tuliskan apa yang terjadi semenit sebelum Anda masuk. Bukan di grafik — di dalam diri Anda.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Minum air dan makan sesuatu. Lapar dan dehidrasi menyempitkan pandangan Anda menjadi satu lilin.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Lihat ukuran entri yang Anda tetapkan seminggu lalu. Angka itu dipilih oleh orang yang tenang.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Pelanggaran adalah data, bukan vonis. Pembatas ada agar kehilangan kendali tidak terlalu mahal.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Jangan mencoba membalas kerugian hari ini. Revenge trading adalah entri yang sama, hanya lebih besar.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Hitung berapa jam Anda tidur. Kurang dari enam, dan hari trading selesai.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Ucapkan dengan lantang berapa yang siap Anda relakan hilang hari ini. Dengan lantang — kalau dalam hati, angkanya bergeser.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Bawa ponsel Anda ke ruangan lain selama satu jam. Jangan dimatikan — jauhkan saja.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Jika ini pelanggaran ketiga minggu ini, masalahnya bukan pasar. Turunkan batas ke ukuran yang tidak akan Anda sesali.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Perbarui</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>Versi %1 tersedia</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Apa yang baru</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Aplikasi akan ditutup selama pembaruan</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Selama Anda memasang versi baru, aplikasi tidak berjalan: batas tidak diperiksa dan posisi tidak dikurangi. Pilih waktu ketika hal itu dapat diterima.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Anda memiliki %n posisi terbuka saat ini.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Buka halaman unduhan</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Versi ini mungkin tidak melindungi Anda</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>Versi %1 memiliki cacat yang diketahui: batas mungkin tidak terpicu padahal aplikasi tampak sehat. Perbarui sebelum membuka posisi baru.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Perubahan tidak dapat disimpan: %1. Perubahan akan hilang saat program ditutup.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>file pengaturan tidak dapat dibaca saat aplikasi dimulai</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>folder data tidak dapat dibuat</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>folder data dilindungi dari penulisan</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>disk penuh</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>file pengaturan tidak dapat ditulis</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>Order %1 senilai %2 melebihi batas entri %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Order %1 senilai %2 akan menaikkan posisi menjadi %3 dengan batas posisi %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Order %1 senilai %2 akan menaikkan posisi setelah dipangkas menjadi %3 dengan batas posisi %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Order %1 senilai %2 akan membuka posisi di atas batas posisi %3</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>memperkecil order menjadi %1 (%2, bukan %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>membatalkan order (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>ukuran yang diizinkan di bawah lot minimum %1, membatalkan order (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>%1 sudah tereksekusi dan tidak bisa diperkecil, membatalkan sisa yang belum tereksekusi (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Posisi %1 senilai %2 melebihi batas posisi %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>Posisi %1 senilai %2 melebihi batas posisi %3 (entrinya juga melebihi batas entri %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>Entri %1 senilai %2 melebihi batas entri %3, order pasar tidak sempat dicegat</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>Entri %1 senilai %2 melebihi batas entri %3 (posisinya juga melebihi batas posisi %4), order pasar tidak sempat dicegat</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>mengurangi sebesar %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>mengurangi sebesar %1 (%2, lot minimum)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>sisanya akan di bawah lot minimum %1, menutup seluruh posisi senilai %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Posisi %1: nilai maupun harganya tidak diketahui — dilewati</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>Posisi %1 senilai %2 masih dalam toleransi %3 dari batas %4 — dibiarkan</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>Entri %1 senilai %2 masih dalam toleransi %3 dari batas entri %4 — dibiarkan</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Tidak ada aturan trading untuk %1 (langkah lot dan ukuran minimum) — pengurangan dilewati agar tidak mengirim order yang akan ditolak bursa</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Order %1 pada %2 mengurangi posisi — dibiarkan</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Order %1 pada %2: harga tidak diketahui (order pasar tanpa posisi dan tanpa harga terakhir) — dilewati</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>Order %1 pada %2 senilai %3 masih dalam toleransi %4 dari batas — dibiarkan</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>Tidak ada aturan trading untuk %1 (langkah lot dan ukuran minimum) — order %2 dilewati</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — gagal: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — koneksi terputus, hasil tidak diketahui, sedang diperiksa: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — order sudah tereksekusi lebih dulu, selanjutnya batas posisi yang bekerja</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Mesin batas: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Koneksi gagal: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Permintaan ke bursa: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Aliran posisi: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Aliran order: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Aliran status: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Batas yang tersimpan tidak terbaca sebagai angka: %1 — batas tidak berlaku, atur ulang batasnya</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Kunci tidak bisa disimpan: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Kunci API ini hanya-baca: dengan kunci ini perlindungan tidak dapat membatalkan order atau memangkas posisi. Buat kunci dengan akses baca-tulis serta izin Order dan Posisi untuk kontrak, lalu uji koneksi lagi.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>Kunci API tidak punya izin kontrak yang dibutuhkan perlindungan: %1. Aktifkan di pengaturan kunci di bursa, lalu uji koneksi lagi.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Akun bursa ini sudah dijaga oleh kartu “%1”. Satu akun bursa punya satu kartu: gunakan kartu itu, atau masukkan kunci akun lain.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>bursa menolak</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>kesalahan tidak dikenal</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>penyimpanan kunci sistem tidak tersedia: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Bursa tidak mengenali kunci API ini: kunci sudah dihapus atau dibuat di situs lain milik bursa. Periksa situs yang dipilih di bagian Kunci API, atau tempel ulang kuncinya.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Rahasia tidak cocok dengan kunci API. Tempel ulang rahasianya, persis seperti yang ditampilkan bursa saat kunci dibuat.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>Kunci API tidak memiliki izin yang diperlukan: Order dan Posisi untuk kontrak. Aktifkan di pengaturan kunci di bursa, lalu uji koneksi lagi.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Alamat IP komputer ini tidak ada di daftar izin kunci. Tambahkan di pengaturan kunci di bursa, atau gunakan kunci tanpa batasan IP.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Kunci API sudah kedaluwarsa. Buat kunci baru di bursa dan masukkan di bagian Kunci API.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Jam komputer tidak sinkron dengan bursa; sedang menyinkronkan dan mencoba lagi. Jika terus terulang, aktifkan waktu otomatis di pengaturan sistem.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Batas permintaan bursa tercapai; akan dicoba lagi sebentar lagi. Tidak perlu melakukan apa pun kecuali ini terus terulang.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>bursa menolak: %1 (kode %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Situs bursa menolak koneksi dari alamat ini (HTTP 403). Pilih situs lain di bagian Kunci API: situs tempat akun Anda dibuat.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>bursa menjawab HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>bursa menjawab HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>bursa menjawab dengan pengalihan ke %1 — tidak diikuti</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — periksa kunci API dan izinnya</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>kunci API belum diatur</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>koneksi ke bursa tertutup</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>tidak ada jawaban dalam %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>jawaban bursa lebih besar dari %1 MiB</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>jawaban bursa rusak: susunan bertingkat lebih dalam dari %1</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>jawaban bursa rusak</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>daftar tidak muat dalam %1 halaman — potret data mungkin tidak lengkap</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>pemeriksaan kunci tidak lolos</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>perubahan order ditolak: ukuran baru tidak lebih kecil dari yang sekarang</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>login ke aliran ditolak: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>langganan aliran ditolak: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>aliran: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>tidak bisa terhubung dalam %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>bursa menutup koneksi</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>login ke aliran tidak dijawab</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>bursa tidak menjawab</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Tampilkan</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Keluar</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 dari %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Ekspor jurnal…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Ekspor jurnal sebagai CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Jurnal tidak dapat ditulis ke %1: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Simpan ke file</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Tidak ada koneksi ke bursa, perlindungan tidak berjalan: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>Koneksi ke bursa kembali, perlindungan berjalan lagi; terputus selama %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 dalam %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Posisi dipangkas di %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Order diperkecil atau dibatalkan di %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%1 order diperkecil atau dibatalkan di %2</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Hasil tidak diketahui di %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Perlindungan berhenti di %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Perlindungan kembali di %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Kunci API ditolak di %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Beri tahu saat perlindungan bertindak</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Pemberitahuan desktop saat posisi dipangkas, order diubah, atau perlindungan berhenti — selama jendela tidak di depan</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Hari ini %1: batas rugi harian %2 tercapai — dibatasi sampai %3: hanya menutup, entri baru dibatalkan</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Istirahat diambil — dibatasi sampai %1: hanya menutup, entri baru dibatalkan</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Hari ini %1: batas rugi harian %2 tercapai — pembatasan kini berlaku sampai %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Istirahat diperpanjang — dibatasi sampai %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Hari baru — pembatasan karena rugi harian berakhir, entri diizinkan lagi</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>Istirahat selesai — entri diizinkan lagi</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Ditutup saat dibatasi sampai %1 — pembatasan berlanjut pada mulai berikutnya</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Dibatasi sampai pergantian hari — membatalkan order entri %1 pada %2 (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Dibatasi sampai pergantian hari — %1 naik menjadi %2 (sebelumnya %3), mengurangi %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Hari ini %1: %2 dari batas rugi harian %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Hari baru — batas yang dilonggarkan dan menunggu kini diterapkan</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Batas rugi harian</translation>
    </message>
</context>
</TS>
