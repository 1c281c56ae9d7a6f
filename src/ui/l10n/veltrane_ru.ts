<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Добавить аккаунт</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Действия с аккаунтом</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Название карточки</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Удалить аккаунт</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Сохранённые API-ключи и лимиты удаляются вместе с карточкой, и защита этого аккаунта перестаёт работать. Открытые позиции на бирже остаются нетронутыми.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>Удалить «%1»?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Переименовать карточку</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n аккаунт</numerusform>
            <numerusform>%n аккаунта</numerusform>
            <numerusform>%n аккаунтов</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Аккаунтов пока нет</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Добавьте биржу, чтобы включить защиту</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Назад к аккаунтам</translation>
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
        <translation>Капитал</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Нет аккаунтов</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Без нарушений</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API-ключи</translation>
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
        <translation>Демо-счёт</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Проверить подключение</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Удалить ключи</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Настроено ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Не настроено</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Ошибка ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Ключи хранятся в системном хранилище (%1) и никогда не попадают в файлы настроек или журналы.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Сайт биржи</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Ключи работают только на том сайте, где они созданы. Демо-аккаунты всегда подключаются к демо-сервису.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Глобальный</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Глобальный, запасной адрес</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Нидерланды</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Турция</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Казахстан</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Грузия</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>ОАЭ</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Индонезия</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Другой адрес</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>Адрес REST</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Адрес потока (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Использовать эти адреса</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Введите полный адрес, например https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Используйте https:// — обычный http:// разрешён только для этого компьютера (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Введите полный адрес, например wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Используйте wss:// — обычный ws:// разрешён только для этого компьютера (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>Используется: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Чтобы проверить подключение, исправьте другой адрес выше или выберите сайт из списка.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Защита</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Макс. стоимость позиции</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Потолок общей стоимости позиции по одному инструменту</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Макс. стоимость входа</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Потолок стоимости одного входа (ордера)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Лимит действует</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Пусто — лимит выключен</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>из %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>от лимита</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 от лимита %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Позиция ближе всех к лимиту</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Действует только для бессрочных USDT-контрактов. Спот, инверсные контракты и опционы приложению не видны и не ограничиваются.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Лимит ограничивает всю стоимость позиции с учётом плеча — это то же число, что в колонке «Стоимость» на бирже. Лимит %1 при плече 20x — это %2 ваших собственных денег.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Сбросить</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Изменения не применены</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>Защита пока работает по прежним значениям. Нажмите «Применить».</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Не применено</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Новый лимит урежет открытые позиции</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Будет урезана %n позиция по рынку примерно на %1 USDT.</numerusform>
            <numerusform>Будут урезаны %n позиции по рынку примерно на %1 USDT.</numerusform>
            <numerusform>Будет урезано %n позиций по рынку примерно на %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Часть объёма закроется по рынку — убыток будет зафиксирован. Цифры приблизительные: точный размер движок рассчитает с учётом шага лота.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Новые лимиты изменят выставленные ордера</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Сократить %n позицию</numerusform>
            <numerusform>Сократить %n позиции</numerusform>
            <numerusform>Сократить %n позиций</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Изменить %n ордер</numerusform>
            <numerusform>Изменить %n ордера</numerusform>
            <numerusform>Изменить %n ордеров</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Лонг: сокращение по рынку примерно на %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Шорт: сокращение по рынку примерно на %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ордер на покупку %1: будет отменён</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ордер на продажу %1: будет отменён</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ордер на покупку %1: будет уменьшен до %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ордер на продажу %1: будет уменьшен до %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>Наименьший лимит — 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>Ниже 1 USDT под этот лимит не влезет ни один ордер: каждый новый вход будет отменён.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Этот лимит блокирует любой вход</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Лимит ниже 1 USDT не оставляет места ни для одного ордера: каждый новый вход будет отменяться, пока вы его не поднимете.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Под этот лимит не влезет ни один ордер: наименьший ордер ваших инструментов — примерно %1 USDT. Каждый новый вход будет отменяться, пока вы не поднимете лимит.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Всё равно применить</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Для работы защиты нужны API-ключи</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Лимиты не проверяются, позиции не сокращаются.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Ввести API-ключи</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>Защита работает</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Подключение…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Нет подключения к бирже</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Ошибка подключения</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>Защита может не работать — эта версия не поддерживается</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Подключено — ждём первого ответа биржи</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>Защита не видит счёт — от биржи нет обновлений</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>Защита работает · до конца ограничения — только закрытие позиций</translation>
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
        <translation>Ограничено до %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Ограничено · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n аккаунт ограничен</numerusform>
            <numerusform>%n аккаунта ограничены</numerusform>
            <numerusform>%n аккаунтов ограничены</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Убыток за день достиг дневного лимита. До конца ограничения заявки, открывающие или увеличивающие позицию, отменяются; закрытие, тейк-профит и стоп-лосс остаются.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Вы взяли перерыв. До его конца заявки, открывающие или увеличивающие позицию, отменяются; закрытие, тейк-профит и стоп-лосс остаются.</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 ч %2 мин</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>меньше минуты</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Дневной лимит убытка</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Если за день (с 00:00 UTC) убыток достигнет этой суммы — только закрытие позиций до сброса дня</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Итог дня и дневной лимит убытка</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Сегодня %1 / %2 · %3 · на %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Сегодня —, неизвестно с %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Сегодня —, ещё не измерено</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Вступит после сброса дня; до тех пор — %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>выключен</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Пока действует ограничение, более строгие значения применяются сразу, а более мягкие ждут сброса дня после него.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Взять перерыв</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Перерыв в торговле</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>До конца перерыва каждая заявка, открывающая или увеличивающая позицию, отменяется; закрытие, тейк-профит и стоп-лосс остаются. Лимиты в это время можно только ужесточить, а ключи и аккаунт нельзя удалить.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 час</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 часа</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>До сброса дня, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>Это нельзя отменить: перерыв продлится до конца.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Начать перерыв</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Дневной убыток близок к лимиту: %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Только закрытие позиций: %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Ограничение снято: %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>нет API-ключей</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>биржа отклонила API-ключ</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>ошибка подключения</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>нет подключения к бирже</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>биржа ещё не ответила</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>от биржи нет обновлений</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>защита выключена</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Не действует — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Может не сработать — эта версия не поддерживается</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Позиции не видны — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Ордера не видны — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>данные на %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>Защита может быть ненадёжной — обновите приложение</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>Защита не работает · 0 из %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Нет API-ключей</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Лимиты не заданы</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Защита выключена переключателем</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Защита включена</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Защита частичная · %1 из %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Защита не работает — ошибка</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Открытые позиции</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Активные ордера</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Что сделала защита</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Инструмент</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Цена</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Стоимость</translation>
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
        <translation>Покупка</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Продажа</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>исполнен</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>рыночный</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Выше лимита входа</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Выше лимита входа · из %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>только сокращение</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>защита никогда не трогает эти ордера, они только снижают риск</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Нет открытых позиций</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Позиции появятся здесь, как только вы войдёте в рынок</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Нет активных ордеров</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Здесь появляются ещё не исполненные ордера</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Событий пока нет</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Здесь появляется каждое действие: позиция сокращена, ордер уменьшен или отменён</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API-ключи теперь указывают на другой аккаунт — прежняя история очищена</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Данные устарели — обновлений нет уже %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Последнее обновление: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Выше лимита</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Выше лимита — сокращается</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Обновлено %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Обновлений ещё не было</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 с</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 мин</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>больше часа</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Ошибка: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Внешний вид</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Тема</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Системная</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Светлая</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Тёмная</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Язык интерфейса</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Как в системе</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>машинный</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Машинный перевод, не проверен носителем языка. Английская и русская версии написаны вручную.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Система</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Запускать при входе в систему</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Защита включается ещё до того, как вы откроете терминал</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Недоступно в этой системе — не хватает прав. Добавьте приложение в автозагрузку вручную.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Сворачивать в трей</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Закрытие только прячет окно — защита продолжает работать</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n день без нарушений</numerusform>
            <numerusform>%n дня без нарушений</numerusform>
            <numerusform>%n дней без нарушений</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Серия прервалась сегодня</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Серия на паузе</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Защита сейчас не работает, поэтому дни не засчитываются. Накопленное сохраняется, и счёт продолжится, когда защита снова заработает.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Лучшая серия — %n день</numerusform>
            <numerusform>Лучшая серия — %n дня</numerusform>
            <numerusform>Лучшая серия — %n дней</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n день</numerusform>
            <numerusform>%n дня</numerusform>
            <numerusform>%n дней</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Первый день под защитой. Лимит задан, потолок работает.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Три дня подряд без нарушений. Это уже не случайность.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Целая неделя без единого нарушения. Привычка начала складываться.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Две недели. Размер входа больше не зависит от настроения.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Три недели подряд. Примерно столько нужно, чтобы привычка перестала требовать усилий.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Месяц без нарушений. Посмотрите на свой лимит — возможно, его пора оставить в покое, а не поднимать.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Два месяца. Ограничитель почти не вмешивается — это ваша работа, а не его.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Сто дней. Это дольше, чем живёт большинство торговых систем.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Полгода без нарушений. Рынок несколько раз менял настроение, вы — нет.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Год без нарушений. О таких сериях не рассказывают историй — рассказывать нечего.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Вчера было нарушение, сегодня — чисто. Счёт начинается заново.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Один день без нарушений. В этом и вся работа — завтра сделайте так же.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Серия обнулилась, привычка — нет. Привычку измеряют возвращениями, а не днями.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Вы вернулись к торговле с лимитом на месте. В этом разница между срывом и полным разгромом.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Первый день после нарушения — самый дорогой. Дальше будет дешевле.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Вчерашний день уже учтён. Сегодняшний считается сам по себе.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Лимит держится. Делать ничего не нужно — это и есть результат.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Ни одного вмешательства. Вы вошли тем размером, который выбрали заранее.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Спокойный день ценнее удачного. Удачу нельзя повторить нарочно.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Серия растёт ровно до тех пор, пока вы не делаете ничего лишнего.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Сегодня ограничитель не понадобился. Так и должно быть почти всегда.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Размер входа под контролем. Это единственное, что вообще бывает под контролем.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Вы торгуете по своим правилам, а не по настроению рынка.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Ещё один день, когда потолок не пришлось проверять.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Дисциплина выглядит скучно. Скучно — это хорошо.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Ничего не произошло. Лучшая новость, какую может принести торговый день.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Закройте терминал на пятнадцать минут. Без разбора полётов, без анализа — просто отойдите от экрана.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Пройдитесь без телефона. Двадцать минут пешком вернут вам способность считать.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Не поднимайте лимит сегодня. Сразу после нарушения более высокого потолка хочет вовсе не здравый смысл.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Запишите, что происходило за минуту до входа. Не на графике — внутри вас.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Выпейте воды и поешьте. Голод и обезвоживание сужают горизонт до одной свечи.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Посмотрите на размер входа, который вы задали неделю назад. Это число выбирал спокойный человек.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Нарушение — это данные, а не приговор. Ограничитель нужен для того, чтобы срыв обходился дешевле.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Не пытайтесь отыграться сегодня. Торговля из мести — это тот же вход, только крупнее.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Посчитайте, сколько часов вы спали. Меньше шести — и торговый день окончен.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Скажите вслух, сколько вы готовы сегодня потерять. Именно вслух — про себя это число уплывает.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Унесите телефон в другую комнату на час. Не выключайте — именно унесите.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Если это третье нарушение за неделю, дело не в рынке. Снизьте лимит до размера, потерю которого вы не заметите.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>Доступна версия %1</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Что нового</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>На время обновления приложение закроется</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Пока вы устанавливаете новую версию, приложение не работает: лимиты не проверяются, позиции не сокращаются. Выберите момент, когда это допустимо.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Сейчас у вас %n открытая позиция.</numerusform>
            <numerusform>Сейчас у вас %n открытые позиции.</numerusform>
            <numerusform>Сейчас у вас %n открытых позиций.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Открыть страницу загрузки</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Эта версия может вас не защитить</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>В версии %1 есть известный дефект: лимиты могут не срабатывать, хотя приложение выглядит исправным. Обновитесь, прежде чем открывать новые позиции.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Изменения не удаётся сохранить: %1. Они будут потеряны при выходе из программы.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>файл настроек не удалось прочитать при запуске</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>не удаётся создать папку данных</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>папка данных защищена от записи</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>диск заполнен</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>не удаётся записать файл настроек</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>Ордер %1 на %2 больше лимита входа %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Ордер %1 на %2 поднимет позицию до %3 при лимите объёма %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Ордер %1 на %2 поднимет позицию после сокращения до %3 при лимите объёма %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Ордер %1 на %2 откроет позицию сверх лимита объёма %3</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>уменьшаю ордер до %1 (%2 вместо %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>снимаю ордер (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>разрешённый размер меньше минимального лота %1, снимаю ордер (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>уже исполнено %1, уменьшить нельзя, снимаю неисполненный остаток (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Позиция %1 %2 больше лимита объёма %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>Позиция %1 %2 больше лимита объёма %3 (вход тоже больше лимита входа %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>Вход по %1 %2 больше лимита входа %3, рыночный ордер перехватить не успели</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>Вход по %1 %2 больше лимита входа %3 (позиция тоже больше лимита объёма %4), рыночный ордер перехватить не успели</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>сокращаю на %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>сокращаю на %1 (%2, минимальный лот)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>остаток был бы меньше минимального лота %1, закрываю позицию целиком на %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Позиция %1: нет ни стоимости, ни цены — пропускаю</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>Позиция %1 %2 в пределах допуска %3 от лимита %4 — не трогаю</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>Вход по %1 %2 в пределах допуска %3 от лимита входа %4 — не трогаю</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Нет торговых правил по %1 (шаг лота и минимальный размер) — сокращение пропущено, чтобы не отправить ордер, который биржа отклонит</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Ордер %1 по %2 уменьшает позицию — не трогаю</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Ордер %1 по %2: цена неизвестна (рыночный ордер без позиции и без последней цены) — пропускаю</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>Ордер %1 по %2 на %3 в пределах допуска %4 от лимита — не трогаю</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>Нет торговых правил по %1 (шаг лота и минимальный размер) — ордер %2 пропущен</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — не удалось: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — связь потеряна, результат неизвестен, проверяю: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — ордер уже исполнился, дальше работает лимит позиции</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Движок лимитов: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Подключение не удалось: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Опрос биржи: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Поток позиций: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Поток ордеров: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Поток статуса: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Сохранённый лимит не читается как число: %1 — лимит не действует, задайте лимиты заново</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Не удалось сохранить ключи: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Этот API-ключ только для чтения: с ним защита не сможет отменять ордера и сокращать позиции. Создайте ключ с правом записи и правами «Ордера» и «Позиции» для контрактов, затем проверьте подключение снова.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>У API-ключа нет права для контрактов, нужного защите: %1. Включите его в настройках ключа на бирже и проверьте подключение снова.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Этот аккаунт биржи уже защищает карточка «%1». У одного аккаунта биржи одна карточка: пользуйтесь ею или введите ключи другого аккаунта.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>отказ биржи</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>неизвестная ошибка</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>системное хранилище ключей недоступно: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Биржа не знает этот API-ключ: он удалён или создан на другом сайте биржи. Проверьте сайт в разделе API-ключей или вставьте ключ заново.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Секрет не подходит к API-ключу. Вставьте секрет заново — в точности как биржа показала его при создании ключа.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>У API-ключа нет нужного права: «Ордера и позиции» для контрактов. Включите его в настройках ключа на бирже и проверьте подключение снова.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>IP-адреса этого компьютера нет в списке разрешённых для ключа. Добавьте его в настройках ключа на бирже или используйте ключ без ограничения по IP.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Срок действия API-ключа истёк. Создайте новый ключ на бирже и введите его в разделе API-ключей.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Часы компьютера расходятся с биржей — синхронизирую и повторяю. Если это повторяется, включите автоматическую установку времени в настройках системы.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Достигнут лимит запросов биржи — скоро повторю. Делать ничего не нужно, если это не повторяется постоянно.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>биржа отказала: %1 (код %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Сайт биржи не обслуживает адрес, с которого идёт подключение (HTTP 403). Выберите в разделе API-ключей другой сайт — тот, на котором создан аккаунт.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>биржа ответила HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>биржа ответила HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>биржа ответила перенаправлением на %1 — не принято</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — проверьте API-ключ и его права</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>API-ключ не задан</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>соединение с биржей закрыто</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>нет ответа за %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>ответ биржи больше %1 МиБ</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>битый ответ биржи: вложенность глубже %1</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>битый ответ биржи</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>список не поместился в %1 страниц — снимок мог оказаться неполным</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>проверка ключей не прошла</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>изменение ордера отклонено: новый размер не меньше текущего</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>вход в поток отклонён: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>подписка на поток отклонена: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>поток: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>не удалось подключиться за %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>биржа закрыла соединение</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>вход в поток без ответа</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>биржа не отвечает</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Показать</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Выход</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 из %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Экспорт журнала…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Экспорт журнала в CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Не удалось записать журнал в %1: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Сохранить в файл</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Нет связи с биржей, защита не работает: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>Связь с биржей восстановлена, защита снова работает; перерыв %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 за %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Позиция сокращена: %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Ордер уменьшен или снят: %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>Ордеров уменьшено или снято: %1 — %2</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Результат неизвестен: %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Защита остановилась: %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Защита снова работает: %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>API-ключ отклонён: %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Уведомлять, когда срабатывает защита</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Системное уведомление, когда позиция сокращена, ордер изменён или защита остановилась, — пока окно не на переднем плане</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Сегодня %1: дневной лимит убытка %2 достигнут — ограничение до %3: только закрытие, новые входы снимаются</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Перерыв — ограничение до %1: только закрытие, новые входы снимаются</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Сегодня %1: дневной лимит убытка %2 достигнут — ограничение теперь до %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Перерыв продлён — ограничение до %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Новый день — ограничение по дневному убытку снято, входы снова разрешены</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>Перерыв закончился — входы снова разрешены</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Программа закрыта при ограничении до %1 — при следующем запуске оно продолжится</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Ограничение до смены дня — снимаю ордер на вход %1 по %2 (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Ограничение до смены дня — позиция %1 выросла до %2 (было %3), сокращаю на %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Сегодня %1: %2 дневного лимита убытка %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Новый день — отложенное ослабление лимитов применено</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Дневной лимит убытка</translation>
    </message>
</context>
</TS>
