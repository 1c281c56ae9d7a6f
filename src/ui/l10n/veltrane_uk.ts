<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Додати акаунт</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Дії з акаунтом</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Назва акаунта</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Видалити акаунт</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Збережені API-ключі та ліміти видаляються разом з акаунтом у програмі, і захист цього акаунта припиняє роботу. Відкриті позиції на біржі залишаються недоторканими.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>Видалити «%1»?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Перейменувати акаунт</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n акаунт</numerusform>
            <numerusform>%n акаунти</numerusform>
            <numerusform>%n акаунтів</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Акаунтів поки немає</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Додайте біржу, щоб увімкнути захист</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Назад до акаунтів</translation>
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
        <translation>Капітал</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Немає акаунтів</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Без порушень</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API-ключі</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API-ключ</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API-секрет</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Демо-акаунт</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Перевірити з’єднання</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Видалити ключі</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Налаштовано ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Не налаштовано</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Помилка ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Ключі зберігаються в системному сховищі (%1) і ніколи не потрапляють у файли налаштувань чи журнали.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Сайт біржі</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Ключі працюють лише на тому сайті, де їх створено. Демо-акаунти завжди підключаються до демо-сервісу.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Глобальний</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Глобальний, запасна адреса</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Нідерланди</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Туреччина</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Грузія</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>ОАЕ</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Індонезія</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Інша адреса</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>Адреса REST</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Адреса потоку (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Використати ці адреси</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Введіть повну адресу, наприклад https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Використовуйте https:// — звичайний http:// дозволено лише для цього комп'ютера (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Введіть повну адресу, наприклад wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Використовуйте wss:// — звичайний ws:// дозволено лише для цього комп'ютера (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>Використовується: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Щоб перевірити з’єднання, виправте іншу адресу вище або виберіть сайт зі списку.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Захист</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Макс. вартість позиції</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Стеля загальної вартості позиції за одним інструментом</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Макс. вартість входу</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Стеля вартості одного входу (ордера)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Ліміт діє</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Порожньо — ліміт вимкнено</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>з %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>від ліміту</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 від ліміту %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Позиція, найближча до ліміту</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Діє лише для безстрокових USDT-контрактів. Спот, інверсні контракти й опціони застосунку не видно, і вони не обмежуються.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Ліміт обмежує всю вартість позиції з урахуванням плеча — це те саме число, що й у колонці «Вартість» на біржі. Ліміт %1 при плечі 20x — це %2 ваших власних грошей.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Скасувати зміни</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Зміни не застосовано</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>Захист поки працює за попередніми значеннями. Натисніть «Застосувати».</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Не застосовано</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Новий ліміт скоротить відкриті позиції</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Буде скорочено %n позицію за ринком приблизно на %1 USDT.</numerusform>
            <numerusform>Буде скорочено %n позиції за ринком приблизно на %1 USDT.</numerusform>
            <numerusform>Буде скорочено %n позицій за ринком приблизно на %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Частина обсягу закриється за ринком — збиток буде зафіксовано. Цифри приблизні: точний розмір рушій обчислить з урахуванням кроку лота.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Нові ліміти змінять виставлені ордери</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Скоротити %n позицію</numerusform>
            <numerusform>Скоротити %n позиції</numerusform>
            <numerusform>Скоротити %n позицій</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Змінити %n ордер</numerusform>
            <numerusform>Змінити %n ордери</numerusform>
            <numerusform>Змінити %n ордерів</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Лонг: скорочення за ринком приблизно на %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Шорт: скорочення за ринком приблизно на %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ордер на купівлю %1: буде скасовано</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ордер на продаж %1: буде скасовано</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ордер на купівлю %1: буде зменшено до %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ордер на продаж %1: буде зменшено до %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>Найменший ліміт — 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>Нижче 1 USDT під цей ліміт не вміститься жоден ордер: кожен новий вхід буде скасовано.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Цей ліміт блокує будь-який вхід</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Ліміт нижче 1 USDT не залишає місця для жодного ордера: кожен новий вхід скасовуватиметься, доки ви його не піднімете.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Під цей ліміт не вміститься жоден ордер: найменший ордер ваших інструментів — приблизно %1 USDT. Кожен новий вхід скасовуватиметься, доки ви не піднімете ліміт.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Однаково застосувати</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Для роботи захисту потрібні API-ключі</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Ліміти не перевіряються, позиції не скорочуються.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Ввести API-ключі</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>Захист працює</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Підключення…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Немає з’єднання з біржею</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Помилка з’єднання</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>Захист може не працювати — ця версія не підтримується</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Під’єднано — чекаємо першої відповіді біржі</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>Захист не бачить рахунок — від біржі немає оновлень</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>Захист працює · до кінця обмеження — лише закриття позицій</translation>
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
        <translation>Обмежено до %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Обмежено · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n акаунт обмежено</numerusform>
            <numerusform>%n акаунти обмежено</numerusform>
            <numerusform>%n акаунтів обмежено</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Збиток за день досяг денного ліміту. До кінця обмеження заявки, що відкривають або збільшують позицію, скасовуються; закриття, тейк-профіт і стоп-лос залишаються.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Ви взяли перерву. До її кінця заявки, що відкривають або збільшують позицію, скасовуються; закриття, тейк-профіт і стоп-лос залишаються.</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 год %2 хв</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 хв</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>менше хвилини</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Денний ліміт збитку</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Якщо за день (з 00:00 UTC) збиток досягне цієї суми — лише закриття позицій до скидання дня</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Підсумок дня і денний ліміт збитку</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Сьогодні %1 / %2 · %3 · на %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Сьогодні —, невідомо з %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Сьогодні —, ще не виміряно</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Почне діяти після скидання дня; доти — %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>вимкнено</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Поки діє обмеження, суворіші значення застосовуються одразу, а м’якші чекають скидання дня після нього.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Взяти перерву</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Перерва в торгівлі</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>До кінця перерви кожна заявка, що відкриває або збільшує позицію, скасовується; закриття, тейк-профіт і стоп-лос залишаються. Ліміти в цей час можна лише посилити, а ключі й акаунт не можна видалити.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 година</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 години</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>До скидання дня, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>Це не можна скасувати: перерва триватиме до кінця.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Почати перерву</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Денний збиток близький до ліміту: %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Лише закриття позицій: %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Обмеження знято: %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>немає API-ключів</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>біржа відхилила API-ключ</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>помилка з’єднання</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>немає з’єднання з біржею</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>біржа ще не відповіла</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>від біржі немає оновлень</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>захист вимкнено</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Не діє — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Може не спрацювати — ця версія не підтримується</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Позиції не видно — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Ордери не видно — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>дані на %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>Захист може бути ненадійним — оновіть застосунок</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>Захист не працює · 0 з %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Немає API-ключів</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Ліміти не задано</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Захист вимкнено перемикачем</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Захист увімкнено</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Захист частковий · %1 з %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Захист не працює — помилка</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Відкриті позиції</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Активні ордери</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Що зробив захист</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Інструмент</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Ціна</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Вартість</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>PnL</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>Лонг</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>Шорт</translation>
    </message>
    <message id="sideBuy">
        <source>Buy</source>
        <translation>Купівля</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Продаж</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>виконано</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>ринковий</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Понад ліміт входу</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Понад ліміт входу в %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>лише зменшення</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>захист ніколи не чіпає ці ордери, вони лише зменшують ризик</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Немає відкритих позицій</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Позиції з’являться тут, щойно ви увійдете в ринок</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Немає активних ордерів</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Тут з’являються ще не виконані ордери</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Подій поки немає</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Тут з’являється кожна дія: позицію скорочено, ордер зменшено або скасовано</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API-ключі тепер вказують на інший акаунт — попередню історію очищено</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Дані застаріли — оновлень немає вже %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Останнє оновлення: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Понад ліміт</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Понад ліміт — скорочується</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Оновлено %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Оновлень ще не було</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 с</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 хв</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>понад годину</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Помилка: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Зовнішній вигляд</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Системна</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Світла</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Темна</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Мова інтерфейсу</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Як у системі</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>машинний</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Машинний переклад, не перевірений носієм мови. Англійська та російська версії написані вручну.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Запускати під час входу в систему</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Захист увімкнено ще до того, як ви відкриєте термінал</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Недоступно в цій системі — бракує прав. Додайте застосунок до автозапуску вручну.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Згортати в трей</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Закриття лише ховає вікно — захист продовжує працювати</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n день без порушень</numerusform>
            <numerusform>%n дні без порушень</numerusform>
            <numerusform>%n днів без порушень</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Серія перервалася сьогодні</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Серію призупинено</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Захист зараз не працює, тому дні не зараховуються. Накопичене зберігається, і відлік продовжиться, коли захист знову запрацює.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Найкраща серія — %n день</numerusform>
            <numerusform>Найкраща серія — %n дні</numerusform>
            <numerusform>Найкраща серія — %n днів</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дні</numerusform>
            <numerusform>%n днів</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Перший день під захистом. Ліміт задано, стеля працює.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Три дні поспіль без порушень. Це вже не випадковість.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Цілий тиждень без жодного порушення. Звичка почала формуватися.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Два тижні. Розмір входу більше не залежить від настрою.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Три тижні поспіль. Приблизно стільки потрібно, щоб звичка перестала вимагати зусиль.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Місяць без порушень. Подивіться на свій ліміт — можливо, його час залишити в спокої, а не піднімати.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Два місяці. Обмежувач майже не втручається — це ваша робота, а не його.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Сто днів. Це довше, ніж живе більшість торгових систем.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Пів року без порушень. Ринок кілька разів змінював настрій, ви — ні.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Рік без порушень. Про такі серії не розповідають історій, бо розповідати нічого.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Учора було порушення, сьогодні — чисто. Відлік починається знову.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Один день без порушень. У цьому вся робота — завтра зробіть так само.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Серія обнулилася, звичка — ні. Звичку вимірюють поверненнями, а не днями.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Ви повернулися до торгівлі з лімітом на місці. У цьому різниця між зривом і повним розгромом.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Перший день після порушення — найдорожчий. Далі буде дешевше.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Учорашній день уже враховано. Сьогоднішній рахується окремо.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Ліміт тримається. Робити нічого не потрібно — це і є результат.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Жодного втручання. Ви увійшли тим розміром, який обрали заздалегідь.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Спокійний день цінніший за вдалий. Удачу не можна повторити навмисно.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Серія росте рівно доти, доки ви не робите нічого зайвого.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Сьогодні обмежувач не знадобився. Так і має бути майже завжди.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Розмір входу під контролем. Це єдине, що взагалі буває під контролем.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Ви торгуєте за своїми правилами, а не за настроєм ринку.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Ще один день, коли стелю не довелося перевіряти.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Дисципліна виглядає нудно. Нудно — це добре.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Нічого не сталося. Найкраща новина, яку може принести торговий день.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Закрийте термінал на п’ятнадцять хвилин. Без розбору, без аналізу — просто відійдіть від екрана.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Прогуляйтеся без телефона. Двадцять хвилин пішки повернуть вам здатність рахувати.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Не піднімайте ліміт сьогодні. Одразу після порушення вищої стелі хоче зовсім не здоровий глузд.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Запишіть, що відбувалося за хвилину до входу. Не на графіку — всередині вас.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Випийте води й поїжте. Голод і зневоднення звужують горизонт до однієї свічки.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Подивіться на розмір входу, який ви задали тиждень тому. Це число обирала спокійна людина.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Порушення — це дані, а не вирок. Обмежувач існує, щоб зрив коштував вам менше.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Не намагайтеся відігратися сьогодні. Торгівля з помсти — це той самий вхід, лише більший.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Порахуйте, скільки годин ви спали. Менше шести — і торговий день закінчено.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Скажіть уголос, скільки ви готові сьогодні втратити. Саме вголос — подумки число розпливається.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Віднесіть телефон в іншу кімнату на годину. Не вимикайте — саме віднесіть.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Якщо це третє порушення за тиждень, проблема не в ринку. Зменште ліміт до розміру, втрату якого ви не помітите.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Оновити</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>Доступна версія %1</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Що нового</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Під час оновлення застосунок закриється</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Поки ви встановлюєте нову версію, застосунок не працює: ліміти не перевіряються, позиції не скорочуються. Оберіть момент, коли це прийнятно.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Зараз у вас %n відкрита позиція.</numerusform>
            <numerusform>Зараз у вас %n відкриті позиції.</numerusform>
            <numerusform>Зараз у вас %n відкритих позицій.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Відкрити сторінку завантаження</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Ця версія може вас не захистити</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>У версії %1 є відомий дефект: ліміти можуть не спрацьовувати, хоча застосунок виглядає справним. Оновіться, перш ніж відкривати нові позиції.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Зміни не вдається зберегти: %1. Їх буде втрачено після виходу з програми.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>файл налаштувань не вдалося прочитати під час запуску</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>не вдається створити папку даних</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>папка даних захищена від запису</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>диск заповнено</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>не вдається записати файл налаштувань</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>Ордер %1 на %2 більший за ліміт входу %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Ордер %1 на %2 підніме позицію до %3 при ліміті обсягу %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Ордер %1 на %2 підніме позицію після скорочення до %3 за ліміту обсягу %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Ордер %1 на %2 відкриє позицію понад ліміт обсягу %3</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>зменшую ордер до %1 (%2 замість %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>знімаю ордер (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>дозволений розмір менший за мінімальний лот %1, знімаю ордер (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>уже виконано %1, зменшити не можна, знімаю невиконаний залишок (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Позиція %1 %2 більша за ліміт обсягу %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>Позиція %1 %2 більша за ліміт обсягу %3 (вхід теж більший за ліміт входу %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>Вхід за %1 %2 більший за ліміт входу %3, ринковий ордер перехопити не встигли</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>Вхід за %1 %2 більший за ліміт входу %3 (позиція теж більша за ліміт обсягу %4), ринковий ордер перехопити не встигли</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>скорочую на %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>скорочую на %1 (%2, мінімальний лот)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>залишок був би меншим за мінімальний лот %1, закриваю позицію повністю на %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Позиція %1: немає ні вартості, ні ціни — пропускаю</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>Позиція %1 %2 у межах допуску %3 від ліміту %4 — не чіпаю</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>Вхід за %1 %2 у межах допуску %3 від ліміту входу %4 — не чіпаю</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Немає торгових правил для %1 (крок лота й мінімальний розмір) — скорочення пропущено, щоб не надіслати ордер, який біржа відхилить</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Ордер %1 за %2 зменшує позицію — не чіпаю</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Ордер %1 за %2: ціна невідома (ринковий ордер без позиції й без останньої ціни) — пропускаю</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>Ордер %1 за %2 на %3 у межах допуску %4 від ліміту — не чіпаю</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>Немає торгових правил для %1 (крок лота й мінімальний розмір) — ордер %2 пропущено</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — не вдалося: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — зв’язок втрачено, результат невідомий, перевіряю: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — ордер уже виконався, далі працює ліміт позиції</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Рушій лімітів: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Підключення не вдалося: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Опитування біржі: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Потік позицій: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Потік ордерів: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Потік статусу: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Збережений ліміт не читається як число: %1 — ліміт не діє, задайте ліміти знову</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Не вдалося зберегти ключі: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Цей API-ключ лише для читання: з ним захист не зможе скасовувати ордери й скорочувати позиції. Створіть ключ із правом запису та правами «Ордери» й «Позиції» для контрактів, потім перевірте з’єднання знову.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>API-ключу бракує права для контрактів, потрібного захисту: %1. Увімкніть його в налаштуваннях ключа на біржі та перевірте з’єднання знову.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Цей акаунт біржі вже захищає картка «%1». В одного акаунта біржі одна картка: користуйтеся нею або введіть ключі іншого акаунта.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>відмова біржі</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>невідома помилка</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>системне сховище ключів недоступне: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Біржа не знає цього API-ключа: його видалено або створено на іншому сайті біржі. Перевірте сайт у розділі API-ключів або вставте ключ знову.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Секрет не відповідає API-ключу. Вставте секрет знову — точно так, як біржа показала його під час створення ключа.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>API-ключ не має потрібного дозволу: «Ордери й позиції» для контрактів. Увімкніть його в налаштуваннях ключа на біржі й перевірте підключення знову.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>IP-адреси цього комп’ютера немає в списку дозволених для ключа. Додайте її в налаштуваннях ключа на біржі або використайте ключ без обмеження за IP.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Строк дії API-ключа минув. Створіть новий ключ на біржі й введіть його в розділі API-ключів.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Годинник комп’ютера розходиться з біржею — синхронізую й повторюю. Якщо це повторюється, увімкніть автоматичне встановлення часу в налаштуваннях системи.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Досягнуто ліміту запитів біржі — незабаром повторю. Нічого робити не треба, якщо це не повторюється постійно.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>біржа відмовила: %1 (код %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Сайт біржі не обслуговує адресу, з якої йде підключення (HTTP 403). Виберіть у розділі API-ключів інший сайт — той, на якому створено акаунт.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>біржа відповіла HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>біржа відповіла HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>біржа відповіла переспрямуванням на %1 — не прийнято</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — перевірте API-ключ і його дозволи</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>API-ключ не задано</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>з’єднання з біржею закрито</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>немає відповіді за %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>відповідь біржі більша за %1 МіБ</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>пошкоджена відповідь біржі: вкладеність глибша за %1</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>пошкоджена відповідь біржі</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>список не вмістився в %1 сторінок — знімок міг виявитися неповним</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>перевірка ключів не пройшла</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>зміну ордера відхилено: новий розмір не менший за поточний</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>вхід у потік відхилено: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>підписку на потік відхилено: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>потік: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>не вдалося підключитися за %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>біржа закрила з’єднання</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>вхід у потік без відповіді</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>біржа не відповідає</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Показати</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Вихід</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 з %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Експорт журналу…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Експорт журналу в CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Не вдалося записати журнал у %1: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Зберегти у файл</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Немає зв’язку з біржею, захист не працює: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>Зв’язок з біржею відновлено, захист знову працює; перерва %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 за %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Позицію скорочено: %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Ордер зменшено або знято: %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>Ордерів зменшено або знято: %1 — %2</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Результат невідомий: %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Захист зупинився: %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Захист знову працює: %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>API-ключ відхилено: %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Сповіщати, коли спрацьовує захист</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Системне сповіщення, коли позицію скорочено, ордер змінено або захист зупинився, — поки вікно не на передньому плані</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Сьогодні %1: денний ліміт збитку %2 досягнуто — обмеження до %3: лише закриття, нові входи знімаються</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Перерва — обмеження до %1: лише закриття, нові входи знімаються</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Сьогодні %1: денний ліміт збитку %2 досягнуто — обмеження тепер до %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Перерву подовжено — обмеження до %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Новий день — обмеження за денним збитком знято, входи знову дозволені</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>Перерва закінчилася — входи знову дозволені</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Програму закрито під час обмеження до %1 — під час наступного запуску воно триватиме</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Обмеження до зміни дня — знімаю ордер на вхід %1 по %2 (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Обмеження до зміни дня — позиція %1 зросла до %2 (було %3), скорочую на %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Сьогодні %1: %2 денного ліміту збитку %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Новий день — відкладене послаблення лімітів застосовано</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Денний ліміт збитку</translation>
    </message>
</context>
</TS>
