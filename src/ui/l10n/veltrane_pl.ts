<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Dodaj konto</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Działania na koncie</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Nazwa karty</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Usuń konto</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Zapisane klucze API i limity zostaną usunięte razem z kartą, a ochrona tego konta przestanie działać. Otwarte pozycje na giełdzie pozostaną nietknięte.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>Usunąć „%1”?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Zmień nazwę karty</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n konto</numerusform>
            <numerusform>%n konta</numerusform>
            <numerusform>%n kont</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Nie ma jeszcze kont</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Dodaj giełdę, aby włączyć ochronę</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Wróć do kont</translation>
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
        <translation>Kapitał</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Brak kont</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Na dobrej drodze</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Klucze API</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Klucz API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Sekret API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Konto demo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Sprawdź połączenie</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Usuń klucze</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Skonfigurowano ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Nie skonfigurowano</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Niepowodzenie ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Klucze są przechowywane w sejfie systemu (%1) i nigdy nie trafiają do plików ustawień ani dzienników.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Witryna giełdy</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Klucze działają tylko w witrynie, w której je utworzono. Konta demo zawsze korzystają z usługi demo.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Globalna</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Globalna, adres zapasowy</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Holandia</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Turcja</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Kazachstan</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Gruzja</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Zjednoczone Emiraty Arabskie</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Indonezja</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Inny adres</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>Adres REST</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Adres strumienia (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Użyj tych adresów</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Wpisz pełny adres, na przykład https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Użyj https:// — nieszyfrowany http:// jest dozwolony tylko dla tego komputera (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Wpisz pełny adres, na przykład wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Użyj wss:// — nieszyfrowany ws:// jest dozwolony tylko dla tego komputera (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>W użyciu: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Aby sprawdzić połączenie, popraw inny adres powyżej lub wybierz witrynę z listy.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Ochrona</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Maks. wartość pozycji</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Pułap łącznej wartości pozycji na symbol</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Maks. wartość wejścia</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Pułap wartości pojedynczego wejścia (zlecenia)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limit aktywny</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Puste — limit wyłączony</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>z %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>limitu</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 limitu %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Pozycja najbliżej limitu</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Dotyczy tylko kontraktów wieczystych w USDT. Spot, kontrakty odwrotne i opcje są dla aplikacji niewidoczne i nie są ograniczane.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Limit ogranicza całą wartość pozycji wraz z dźwignią — to ta sama liczba co w kolumnie „Wartość” na giełdzie. Limit %1 przy 20x to %2 Twoich własnych pieniędzy.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Zmiany nie zostały zastosowane</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>Ochrona nadal działa na poprzednich wartościach. Naciśnij „Zastosuj”.</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Nie zastosowano</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Nowy limit zmniejszy otwarte pozycje</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Zmniejszy %n pozycję po cenie rynkowej o około %1 USDT.</numerusform>
            <numerusform>Zmniejszy %n pozycje po cenie rynkowej o około %1 USDT.</numerusform>
            <numerusform>Zmniejszy %n pozycji po cenie rynkowej o około %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Część wolumenu zostanie zamknięta po cenie rynkowej — strata zostanie zrealizowana. Liczby są przybliżone: silnik oblicza dokładny rozmiar z zaokrągleniem do kroku lota.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Nowe limity zmienią oczekujące zlecenia</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Zmniejsz %n pozycję</numerusform>
            <numerusform>Zmniejsz %n pozycje</numerusform>
            <numerusform>Zmniejsz %n pozycji</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Zmień %n zlecenie</numerusform>
            <numerusform>Zmień %n zlecenia</numerusform>
            <numerusform>Zmień %n zleceń</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Long: redukcja po cenie rynkowej o około %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Short: redukcja po cenie rynkowej o około %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Zlecenie kupna %1: zostanie anulowane</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Zlecenie sprzedaży %1: zostanie anulowane</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Zlecenie kupna %1: zostanie zmniejszone do %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Zlecenie sprzedaży %1: zostanie zmniejszone do %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>Najmniejszy limit to 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>Poniżej 1 USDT żadne zlecenie nie zmieści się w tym limicie: każde nowe wejście zostanie anulowane.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Ten limit blokuje każde wejście</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Limit poniżej 1 USDT nie zostawia miejsca na żadne zlecenie: każde nowe wejście będzie anulowane, dopóki go nie podniesiesz.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Żadne zlecenie nie zmieści się w tym limicie: najmniejsze zlecenie Twoich instrumentów to około %1 USDT. Każde nowe wejście będzie anulowane, dopóki go nie podniesiesz.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Zastosuj mimo to</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Ochrona potrzebuje kluczy API, aby działać</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Limity nie są sprawdzane, a pozycje nie są zmniejszane.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Wprowadź klucze API</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>Ochrona działa</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Łączenie…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Brak połączenia z giełdą</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Błąd połączenia</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>Ochrona może nie działać — ta wersja nie jest już wspierana</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Połączono — czekamy na pierwszą odpowiedź giełdy</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>Ochrona nie widzi konta — brak aktualizacji z giełdy</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>Ochrona działa · do końca ograniczenia tylko zamykanie</translation>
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
        <translation>Ograniczone do %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Ograniczone · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n konto ograniczone</numerusform>
            <numerusform>%n konta ograniczone</numerusform>
            <numerusform>%n kont ograniczonych</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Dzienna strata osiągnęła dzienny limit straty. Do końca ograniczenia zlecenia otwierające lub zwiększające pozycję są anulowane; zamknięcia, take-profit i stop-loss pozostają.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Robisz przerwę. Do jej końca zlecenia otwierające lub zwiększające pozycję są anulowane; zamknięcia, take-profit i stop-loss pozostają.</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 godz. %2 min</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>poniżej 1 min</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Dzienny limit straty</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Gdy strata dnia (od 00:00 UTC) osiągnie tę kwotę, tylko zamykanie do zmiany dnia</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Wynik dnia wobec dziennego limitu straty</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Dziś %1 / %2 · %3 · stan na %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Dziś —, nieznany od %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Dziś —, jeszcze nie zmierzono</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Obowiązuje po zmianie dnia; do tego czasu %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>wyłączony</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>W czasie ograniczenia surowsze wartości działają od razu; łagodniejsze czekają na zmianę dnia po nim.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Zrób przerwę</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Przerwa od handlu</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Do końca przerwy każde zlecenie otwierające lub zwiększające pozycję jest anulowane; zamknięcia, take-profit i stop-loss pozostają. W tym czasie limity można tylko zaostrzyć, a kluczy i konta nie można usunąć.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 godzina</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 godziny</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>Do zmiany dnia, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>Tego nie da się cofnąć: przerwa trwa do końca.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Rozpocznij przerwę</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Dzienna strata blisko limitu na %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Tylko zamykanie na %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Ograniczenie zakończone na %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>brak kluczy API</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>giełda odrzuciła klucz API</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>błąd połączenia</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>brak połączenia z giełdą</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>giełda jeszcze nie odpowiedziała</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>brak aktualizacji z giełdy</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>ochrona jest wyłączona</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Nie działa — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Może nie zadziałać — ta wersja nie jest już wspierana</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Pozycje niewidoczne — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Zlecenia niewidoczne — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>ostatnie dane o %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>Ochrona może być zawodna — zaktualizuj aplikację</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>Ochrona nie działa · 0 z %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Brak kluczy API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Nie ustawiono limitów</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Przełącznik ochrony jest wyłączony</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Ochrona jest włączona</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Ochrona częściowa · %1 z %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Ochrona nie działa — błąd</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Otwarte pozycje</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Aktywne zlecenia</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Co zrobiła ochrona</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Cena</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Wartość</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>Z/S</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>Długa</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>Krótka</translation>
    </message>
    <message id="sideBuy">
        <source>Buy</source>
        <translation>Kupno</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Sprzedaż</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>zrealizowane</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>rynkowe</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Powyżej limitu wejścia</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Powyżej limitu wejścia wynoszącego %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Tylko redukcja</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>ochrona nigdy nie rusza tych zleceń, one tylko zmniejszają ryzyko</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Brak otwartych pozycji</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Pozycje pojawią się tutaj, gdy tylko wejdziesz na rynek</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Brak aktywnych zleceń</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Tutaj pojawiają się zlecenia, które nie zostały jeszcze zrealizowane</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Nie ma jeszcze zdarzeń</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Każde działanie pojawia się tutaj: pozycja zmniejszona, zlecenie zmniejszone lub anulowane</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Klucze API wskazują teraz na inne konto — wcześniejsza historia została wyczyszczona</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Dane są nieaktualne — brak aktualizacji od %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Ostatnia aktualizacja: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Powyżej limitu</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Powyżej limitu — zmniejszanie</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Zaktualizowano %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Jeszcze bez aktualizacji</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 s</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>ponad godziny</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Błąd: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Wygląd</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Motyw</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Systemowy</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Jasny</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Ciemny</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Język interfejsu</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Jak w systemie</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>maszynowe</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Tłumaczenie maszynowe, niesprawdzone przez rodzimego użytkownika języka. Wersje angielska i rosyjska są pisane ręcznie.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Uruchamiaj po zalogowaniu</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Ochrona działa, zanim otworzysz terminal</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Niedostępne w tym systemie — brak uprawnień. Dodaj aplikację do autostartu ręcznie.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Minimalizuj do zasobnika</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Zamknięcie ukrywa okno — ochrona działa dalej</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n dzień bez naruszenia</numerusform>
            <numerusform>%n dni bez naruszenia</numerusform>
            <numerusform>%n dni bez naruszenia</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Seria przerwała się dzisiaj</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Seria wstrzymana</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Ochrona teraz nie działa, więc dni nie są liczone. To, co zdobyłeś, zostaje zachowane i będzie kontynuowane, gdy ochrona wróci.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Najlepsza seria — %n dzień</numerusform>
            <numerusform>Najlepsza seria — %n dni</numerusform>
            <numerusform>Najlepsza seria — %n dni</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n dzień</numerusform>
            <numerusform>%n dni</numerusform>
            <numerusform>%n dni</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Pierwszy dzień pod ochroną. Limit jest ustawiony, a pułap działa.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Trzy dni z rzędu bez naruszenia. To już nie przypadek.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Cały tydzień bez ani jednego naruszenia. Nawyk się zaczął.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Dwa tygodnie. Wielkość wejścia przestała być kwestią nastroju.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Trzy tygodnie z rzędu. Mniej więcej tyle trwa, zanim nawyk przestaje kosztować wysiłek.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Miesiąc bez naruszenia. Spójrz na swój limit — może czas zostawić go w spokoju, zamiast go podnosić.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Dwa miesiące. Ogranicznik prawie już nie interweniuje — to Twoja praca, nie jego.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Sto dni. To dłużej, niż wytrzymuje większość systemów tradingowych.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Pół roku bez naruszenia. Rynek kilka razy zmieniał nastrój; Ty nie.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Rok bez naruszenia. Nikt nie opowiada historii o takich seriach, bo nie ma czego opowiadać.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Wczoraj było naruszenie, dziś jest czysto. Liczenie zaczyna się od nowa.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Jeden dzień bez naruszenia. To cała robota — jutro zrób to samo.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Seria się wyzerowała, nawyk nie. Nawyki liczy się powrotami, nie dniami.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Wróciłeś do biurka z ustawionym limitem. Na tym polega różnica między potknięciem a katastrofą.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Pierwszy dzień po naruszeniu jest najdroższy. Dalej będzie taniej.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Wczoraj jest już policzone. Dziś liczy się osobno.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Limit trzyma. Nic do zrobienia — to właśnie jest wynik.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Ani jednej interwencji. Wszedłeś wielkością wybraną z góry.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Spokojny dzień jest wart więcej niż szczęśliwy. Szczęścia nie da się powtórzyć celowo.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Seria rośnie dokładnie tak długo, jak nie robisz nic ponad to.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Ogranicznik nie był dziś potrzebny. Tak powinno być przez większość czasu.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Wielkość wejścia jest pod kontrolą. To jedyna rzecz, która kiedykolwiek jest.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Grasz według własnych zasad, a nie według nastroju rynku.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Kolejny dzień, w którym pułapu nie trzeba było sprawdzać.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Dyscyplina wygląda nudno. Nudno znaczy dobrze.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Nic się nie wydarzyło. Najlepsza wiadomość, jaką może przynieść dzień tradingu.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Zamknij terminal na piętnaście minut. Bez rozliczeń, bez analizy — po prostu odejdź od ekranu.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Idź na spacer bez telefonu. Dwadzieścia minut pieszo przywraca zdolność liczenia.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Nie podnoś dziś limitu. Tuż po naruszeniu to nie rozsądek chce wyższego pułapu.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Zapisz, co działo się w minucie przed wejściem. Nie na wykresie — w Tobie.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Napij się wody i coś zjedz. Głód i odwodnienie zawężają horyzont do jednej świecy.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Spójrz na wielkość wejścia ustawioną tydzień temu. Tę liczbę wybrał spokojny człowiek.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Naruszenie to dane, nie wyrok. Ogranicznik istnieje po to, żeby załamanie kosztowało mniej.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Nie próbuj się dziś odegrać. Handel z zemsty to to samo wejście, tylko większe.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Policz, ile godzin spałeś. Mniej niż sześć — i dzień tradingu się skończył.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Powiedz na głos, ile jesteś dziś gotów stracić. Na głos — w myślach liczba się przesuwa.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Zanieś telefon do innego pokoju na godzinę. Nie wyłączaj go — po prostu go wynieś.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Jeśli to trzecie naruszenie w tym tygodniu, problemem nie jest rynek. Zmniejsz limit do kwoty, której nie będzie Ci brakować.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Aktualizuj</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>Dostępna jest wersja %1</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Co nowego</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Aplikacja zostanie zamknięta na czas aktualizacji</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Podczas instalowania nowej wersji aplikacja nie działa: limity nie są sprawdzane, a pozycje nie są zmniejszane. Wybierz moment, w którym jest to do przyjęcia.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Masz teraz %n otwartą pozycję.</numerusform>
            <numerusform>Masz teraz %n otwarte pozycje.</numerusform>
            <numerusform>Masz teraz %n otwartych pozycji.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Otwórz stronę pobierania</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Ta wersja może Cię nie chronić</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>Wersja %1 ma znany błąd: limity mogą nie zadziałać, choć aplikacja wygląda na sprawną. Zaktualizuj, zanim otworzysz nowe pozycje.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Nie można zapisać zmian: %1. Zostaną utracone po zamknięciu programu.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>nie udało się odczytać pliku ustawień przy uruchomieniu</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>nie można utworzyć folderu danych</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>folder danych jest chroniony przed zapisem</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>dysk jest pełny</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>nie można zapisać pliku ustawień</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>Zlecenie %1 na %2 przekracza limit wejścia %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Zlecenie %1 na %2 podniosłoby pozycję do %3 przy limicie pozycji %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Zlecenie %1 na %2 podniosłoby pozycję po redukcji do %3 przy limicie pozycji %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Zlecenie %1 na %2 otworzyłoby pozycję ponad limit pozycji %3</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>zmniejszam zlecenie do %1 (%2 zamiast %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>anuluję zlecenie (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>dozwolona wielkość jest mniejsza niż minimalny lot %1, anuluję zlecenie (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>już zrealizowano %1, nie można zmniejszyć, anuluję niezrealizowaną resztę (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Pozycja %1 o wartości %2 przekracza limit pozycji %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>Pozycja %1 o wartości %2 przekracza limit pozycji %3 (wejście też przekracza limit wejścia %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>Wejście w %1 o wartości %2 przekracza limit wejścia %3, zlecenia rynkowego nie udało się przechwycić na czas</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>Wejście w %1 o wartości %2 przekracza limit wejścia %3 (pozycja też przekracza limit pozycji %4), zlecenia rynkowego nie udało się przechwycić na czas</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>zmniejszam o %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>zmniejszam o %1 (%2, minimalny lot)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>reszta byłaby mniejsza niż minimalny lot %1, zamykam całą pozycję za %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Pozycja %1: nie znam ani wartości, ani ceny — pomijam</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>Pozycja %1 o wartości %2 mieści się w tolerancji %3 od limitu %4 — bez zmian</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>Wejście w %1 o wartości %2 mieści się w tolerancji %3 od limitu wejścia %4 — bez zmian</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Brak reguł handlu dla %1 (krok lotu i minimalna wielkość) — zmniejszenie pominięte, by nie wysłać zlecenia, które giełda odrzuci</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Zlecenie %1 na %2 zmniejsza pozycję — bez zmian</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Zlecenie %1 na %2: cena nieznana (zlecenie rynkowe bez pozycji i bez ostatniej ceny) — pomijam</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>Zlecenie %1 na %2 o wartości %3 mieści się w tolerancji %4 od limitu — bez zmian</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>Brak reguł handlu dla %1 (krok lotu i minimalna wielkość) — zlecenie %2 pominięte</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — nie udało się: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — utracono połączenie, wynik nieznany, sprawdzam: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — zlecenie zrealizowało się wcześniej, dalej działa limit pozycji</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Mechanizm limitów: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Nie udało się połączyć: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Odpytywanie giełdy: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Strumień pozycji: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Strumień zleceń: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Strumień stanu: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Zapisany limit nie jest liczbą: %1 — limit nie działa, ustaw limity ponownie</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Nie udało się zapisać kluczy: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Ten klucz API służy tylko do odczytu: ochrona nie mogłaby nim anulować zleceń ani zmniejszać pozycji. Utwórz klucz z dostępem do zapisu i uprawnieniami Zlecenia i Pozycje dla kontraktów, a potem ponownie sprawdź połączenie.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>Kluczowi API brakuje uprawnienia do kontraktów potrzebnego ochronie: %1. Włącz je w ustawieniach klucza na giełdzie, a potem ponownie sprawdź połączenie.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>To konto giełdy jest już chronione przez kartę „%1”. Jedno konto giełdy ma jedną kartę: użyj tamtej albo wpisz klucze innego konta.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>giełda odmówiła</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>nieznany błąd</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>systemowy pęk kluczy jest niedostępny: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Giełda nie zna tego klucza API: został usunięty albo utworzony w innej witrynie giełdy. Sprawdź witrynę wybraną w sekcji kluczy API lub wklej klucz ponownie.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Sekret nie pasuje do klucza API. Wklej sekret ponownie, dokładnie tak, jak giełda pokazała go przy tworzeniu klucza.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>Kluczowi API brakuje potrzebnego uprawnienia: Zlecenia i Pozycje dla kontraktów. Włącz je w ustawieniach klucza na giełdzie i ponownie sprawdź połączenie.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Adresu IP tego komputera nie ma na liście dozwolonych adresów klucza. Dodaj go w ustawieniach klucza na giełdzie lub użyj klucza bez ograniczenia IP.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Klucz API wygasł. Utwórz nowy klucz na giełdzie i wpisz go w sekcji kluczy API.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Zegar komputera rozjechał się z giełdą; synchronizuję i ponawiam. Jeśli to się powtarza, włącz automatyczne ustawianie czasu w ustawieniach systemu.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Osiągnięto limit zapytań giełdy; za chwilę ponowię. Nic nie trzeba robić, chyba że powtarza się to stale.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>giełda odmówiła: %1 (kod %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Witryna giełdy odrzuca połączenia z tego adresu (HTTP 403). Wybierz w sekcji kluczy API inną witrynę: tę, w której założono konto.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>giełda odpowiedziała HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>giełda odpowiedziała HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>giełda odpowiedziała przekierowaniem na %1 — nie wykonano</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — sprawdź klucz API i jego uprawnienia</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>nie ustawiono klucza API</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>połączenie z giełdą jest zamknięte</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>brak odpowiedzi w ciągu %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>odpowiedź giełdy jest większa niż %1 MiB</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>uszkodzona odpowiedź giełdy: zagnieżdżenie głębsze niż %1</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>uszkodzona odpowiedź giełdy</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>lista nie zmieściła się na %1 stronach — stan może być niepełny</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>sprawdzenie kluczy nie powiodło się</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>zmiana zlecenia odrzucona: nowa wielkość nie jest mniejsza od obecnej</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>logowanie do strumienia odrzucone: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>subskrypcja strumienia odrzucona: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>strumień: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>nie udało się połączyć w ciągu %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>giełda zamknęła połączenie</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>logowanie do strumienia bez odpowiedzi</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>giełda nie odpowiada</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Pokaż</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Zakończ</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 z %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Eksportuj dziennik…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Eksportuj dziennik do CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Nie udało się zapisać dziennika do %1: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Zapisz do pliku</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Brak połączenia z giełdą, ochrona nie działa: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>Połączenie z giełdą wróciło, ochrona znów działa; przerwa %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 w %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Pozycja zmniejszona na %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Zlecenie zmniejszone lub anulowane na %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>Zlecenia zmniejszone lub anulowane na %2: %1</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Wynik nieznany na %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Ochrona zatrzymana na %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Ochrona znów działa na %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Klucz API odrzucony na %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Powiadamiaj, gdy ochrona zadziała</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Powiadomienie na pulpicie, gdy pozycja zostanie zmniejszona, zlecenie zmienione lub ochrona zatrzymana — gdy okno nie jest na wierzchu</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Dziś %1: osiągnięto dzienny limit straty %2 — ograniczenie do %3: tylko zamykanie, nowe wejścia są anulowane</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Przerwa — ograniczenie do %1: tylko zamykanie, nowe wejścia są anulowane</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Dziś %1: osiągnięto dzienny limit straty %2 — ograniczenie trwa teraz do %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Przerwa wydłużona — ograniczenie do %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Nowy dzień — ograniczenie po dziennej stracie zniesione, wejścia znów dozwolone</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>Przerwa się skończyła — wejścia znów dozwolone</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Zamknięto w trakcie ograniczenia do %1 — będzie trwać po następnym uruchomieniu</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Ograniczenie do zmiany dnia — anuluję zlecenie wejścia %1 na %2 (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Ograniczenie do zmiany dnia — pozycja %1 urosła do %2 (było %3), zmniejszam o %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Dziś %1: %2 dziennego limitu straty %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Nowy dzień — poluzowane limity, które czekały, obowiązują</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Dzienny limit straty</translation>
    </message>
</context>
</TS>
