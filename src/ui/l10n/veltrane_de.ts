<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Konto hinzufügen</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Kontoaktionen</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Kartenname</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Konto entfernen</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Die gespeicherten API-Schlüssel und Limits werden mit der Karte entfernt, und der Schutz für dieses Konto endet. Offene Positionen an der Börse bleiben unberührt.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>„%1“ entfernen?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Karte umbenennen</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n Konto</numerusform>
            <numerusform>%n Konten</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Noch keine Konten</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Füge eine Börse hinzu, um den Schutz einzuschalten</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Zurück zu den Konten</translation>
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
        <translation>Eigenkapital</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Keine Konten</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Auf Kurs</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API-Schlüssel</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Geheimer API-Schlüssel</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Demokonto</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Schlüssel entfernen</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Eingerichtet ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Nicht eingerichtet</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Fehlgeschlagen ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Die Schlüssel liegen im Tresor des Systems (%1) und gelangen nie in Einstellungsdateien oder Protokolle.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Börsen-Website</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Schlüssel funktionieren nur auf der Website, auf der sie erstellt wurden. Demokonten nutzen immer den Demodienst.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Weltweit</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Weltweit, Ausweichadresse</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Niederlande</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Türkei</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Kasachstan</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Georgien</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Vereinigte Arabische Emirate</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Indonesien</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Andere Adresse</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>REST-Adresse</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Stream-Adresse (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Diese Adressen verwenden</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Vollständige Adresse eingeben, zum Beispiel https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Bitte https:// verwenden — unverschlüsseltes http:// ist nur für diesen Computer erlaubt (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Vollständige Adresse eingeben, zum Beispiel wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Bitte wss:// verwenden — unverschlüsseltes ws:// ist nur für diesen Computer erlaubt (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>In Verwendung: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Korrigieren Sie die andere Adresse oben oder wählen Sie eine Website aus der Liste, um die Verbindung zu testen.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Schutz</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Max. Positionswert</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Obergrenze für den gesamten Positionswert je Symbol</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Max. Einstiegswert</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Obergrenze für den Wert eines einzelnen Einstiegs (Order)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limit aktiv</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Leer — Limit ist aus</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>von %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>vom Limit</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 des Limits von %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Position am nächsten am Limit</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Gilt nur für USDT-Perpetuals. Spot, inverse Kontrakte und Optionen sind für die App unsichtbar und werden nicht begrenzt.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Das Limit begrenzt den gesamten Positionswert einschließlich Hebel — dieselbe Zahl wie in der Spalte „Wert“ an der Börse. Ein Limit von %1 bei 20x entspricht %2 deines eigenen Geldes.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Änderungen sind nicht angewendet</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>Der Schutz arbeitet noch mit den bisherigen Werten. Drücke „Anwenden“.</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Nicht angewendet</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Das neue Limit wird offene Positionen kürzen</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Es wird %n Position zum Marktpreis um etwa %1 USDT gekürzt.</numerusform>
            <numerusform>Es werden %n Positionen zum Marktpreis um etwa %1 USDT gekürzt.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Ein Teil des Volumens wird zum Marktpreis geschlossen — der Verlust wird realisiert. Die Zahlen sind Näherungswerte: Die Engine berechnet die genaue Größe mit Rundung auf die Lotgröße.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Die neuen Limits ändern offene Orders</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n Position kürzen</numerusform>
            <numerusform>%n Positionen kürzen</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n Order ändern</numerusform>
            <numerusform>%n Orders ändern</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Long: Kürzung zum Marktpreis um etwa %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Short: Kürzung zum Marktpreis um etwa %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Kauforder über %1: wird storniert</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Verkaufsorder über %1: wird storniert</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Kauforder über %1: wird auf %2 verkleinert</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Verkaufsorder über %1: wird auf %2 verkleinert</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>Das kleinste Limit ist 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>Unter 1 USDT passt keine Order unter dieses Limit: Jeder neue Einstieg würde storniert.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Dieses Limit blockiert jeden Einstieg</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Ein Limit unter 1 USDT lässt keiner Order Platz: Jeder neue Einstieg wird storniert, bis Sie es anheben.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Unter dieses Limit passt keine Order: Die kleinste Order Ihrer Instrumente beträgt etwa %1 USDT. Jeder neue Einstieg wird storniert, bis Sie das Limit anheben.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Trotzdem übernehmen</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Der Schutz braucht API-Schlüssel, um zu arbeiten</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Limits werden nicht geprüft und Positionen nicht reduziert.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API-Schlüssel eingeben</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>Schutz arbeitet</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Verbindung wird hergestellt…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Nicht mit der Börse verbunden</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>Schutz funktioniert möglicherweise nicht — diese Version wird nicht unterstützt</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Verbunden — warte auf die erste Antwort der Börse</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>Schutz sieht das Konto nicht — keine Aktualisierung von der Börse</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>Schutz arbeitet · bis zum Ende der Sperre nur Schließen</translation>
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
        <translation>Gesperrt bis %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Gesperrt · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n Konto gesperrt</numerusform>
            <numerusform>%n Konten gesperrt</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Der Tagesverlust hat das Tagesverlustlimit erreicht. Bis zum Ende der Sperre werden Orders, die eine Position eröffnen oder vergrößern, storniert; Schließen, Take-Profit und Stop-Loss bleiben.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Sie machen eine Pause. Bis sie endet, werden Orders, die eine Position eröffnen oder vergrößern, storniert; Schließen, Take-Profit und Stop-Loss bleiben.</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 Std. %2 Min.</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>unter 1 Min.</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Tagesverlustlimit</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Erreicht der Tagesverlust (seit 00:00 UTC) diesen Betrag, nur noch Schließen bis zum Tageswechsel</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Tagesergebnis gegen das Tagesverlustlimit</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Heute %1 / %2 · %3 · Stand %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Heute —, unbekannt seit %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Heute —, noch nicht gemessen</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Gilt nach dem Tageswechsel; bis dahin %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>aus</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Während der Sperre gelten strengere Werte sofort; lockerere warten auf den Tageswechsel nach der Sperre.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Pause einlegen</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Pause vom Handel</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Bis die Pause endet, wird jede Order storniert, die eine Position eröffnet oder vergrößert; Schließen, Take-Profit und Stop-Loss bleiben. Limits lassen sich solange nur verschärfen, Schlüssel und Konto nicht entfernen.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 Stunde</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 Stunden</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>Bis zum Tageswechsel, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>Das lässt sich nicht rückgängig machen: Die Pause läuft bis zu ihrem Ende.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Pause beginnen</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Tagesverlust nahe am Limit bei %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Nur noch Schließen bei %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Sperre beendet bei %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>keine API-Schlüssel</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>die Börse hat den API-Schlüssel abgelehnt</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>Verbindungsfehler</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>nicht mit der Börse verbunden</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>noch keine Antwort der Börse</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>keine Aktualisierung von der Börse</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>Schutz ist ausgeschaltet</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Nicht durchgesetzt — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Greift möglicherweise nicht — diese Version wird nicht unterstützt</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Positionen nicht sichtbar — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Orders nicht sichtbar — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>zuletzt gesehen %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>Schutz möglicherweise unzuverlässig — aktualisiere die App</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>Schutz arbeitet nicht · 0 von %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Keine API-Schlüssel</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Keine Limits festgelegt</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Schutz per Schalter ausgeschaltet</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Schutz ist an</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Schutz ist teilweise aktiv · %1 von %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Schutz arbeitet nicht — Fehler</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Offene Positionen</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Aktive Orders</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Was der Schutz getan hat</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Symbol</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Wert</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>GuV</translation>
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
        <translation>Kauf</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Verkauf</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>ausgeführt</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>Markt</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Über dem Einstiegslimit</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Über dem Einstiegslimit von %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Nur reduzieren</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>der Schutz rührt diese Orders nie an, sie verringern nur das Risiko</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Keine offenen Positionen</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Positionen erscheinen hier, sobald du in den Markt einsteigst</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Keine aktiven Orders</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Hier erscheinen Orders, die noch nicht ausgeführt wurden</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Noch keine Ereignisse</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Jede Aktion erscheint hier: Position reduziert, Order verkleinert oder storniert</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Die API-Schlüssel gehören jetzt zu einem anderen Konto — der bisherige Verlauf wurde gelöscht</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Daten sind veraltet — keine Aktualisierung seit %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Letzte Aktualisierung: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Über dem Limit</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Über dem Limit — wird gekürzt</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Aktualisiert %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Noch keine Aktualisierung</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 s</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 Min.</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>über einer Stunde</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Fehler: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Design</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Hell</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Dunkel</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Sprache der Oberfläche</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Wie im System</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>maschinell</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Maschinell übersetzt, nicht von Muttersprachlern geprüft. Englisch und Russisch sind von Hand geschrieben.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>System</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Bei der Anmeldung starten</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Der Schutz läuft, bevor du das Terminal öffnest</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Auf diesem System nicht verfügbar — fehlende Berechtigungen. Füge die App manuell zum Autostart hinzu.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Schließen blendet das Fenster nur aus — der Schutz läuft weiter</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n Tag ohne Verstoß</numerusform>
            <numerusform>%n Tage ohne Verstoß</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Die Serie ist heute gerissen</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Serie pausiert</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Der Schutz läuft gerade nicht, daher werden keine Tage gezählt. Was du erreicht hast, bleibt erhalten und geht weiter, sobald der Schutz wieder läuft.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Beste Serie — %n Tag</numerusform>
            <numerusform>Beste Serie — %n Tage</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n Tag</numerusform>
            <numerusform>%n Tage</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Erster Tag unter Schutz. Das Limit ist gesetzt, die Obergrenze greift.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Drei Tage in Folge ohne Verstoß. Das ist kein Zufall mehr.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Eine ganze Woche ohne einen einzigen Verstoß. Die Gewohnheit hat begonnen.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Zwei Wochen. Die Einstiegsgröße ist keine Frage der Laune mehr.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Drei Wochen am Stück. Ungefähr so lange dauert es, bis eine Gewohnheit keine Mühe mehr kostet.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Ein Monat ohne Verstoß. Sieh dir dein Limit an — vielleicht ist es Zeit, es in Ruhe zu lassen, statt es anzuheben.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Zwei Monate. Der Begrenzer greift kaum noch ein — die Arbeit leistest du, nicht er.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Hundert Tage. Das ist länger, als die meisten Handelssysteme durchhalten.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Ein halbes Jahr ohne Verstoß. Der Markt hat mehrmals seine Laune gewechselt, du nicht.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Ein Jahr ohne Verstoß. Über solche Serien erzählt niemand Geschichten, denn es gibt nichts zu erzählen.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Gestern gab es einen Verstoß, heute ist alles sauber. Die Zählung beginnt von vorn.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Ein Tag ohne Verstoß. Das ist die ganze Arbeit — mach morgen dasselbe.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Die Serie ist zurückgesetzt, die Gewohnheit nicht. Gewohnheiten zählt man in Rückkehren, nicht in Tagen.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Du bist mit einem gesetzten Limit an den Schreibtisch zurückgekehrt. Das ist der Unterschied zwischen einem Ausrutscher und einem Totalschaden.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Der erste Tag nach einem Verstoß ist der teure. Ab jetzt wird es günstiger.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Gestern ist schon gezählt. Heute zählt für sich.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Das Limit hält. Nichts zu tun — genau das ist das Ergebnis.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Kein einziger Eingriff. Du bist mit der Größe eingestiegen, die du vorher gewählt hattest.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Ein ruhiger Tag ist mehr wert als ein glücklicher. Glück lässt sich nicht absichtlich wiederholen.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Die Serie wächst genau so lange, wie du nichts Überflüssiges tust.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Der Begrenzer wurde heute nicht gebraucht. So sollte es meistens sein.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Die Einstiegsgröße ist unter Kontrolle. Sie ist das Einzige, was es je ist.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Du handelst nach deinen eigenen Regeln, nicht nach der Laune des Marktes.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Wieder ein Tag, an dem die Obergrenze nicht auf die Probe gestellt werden musste.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Disziplin sieht langweilig aus. Langweilig ist gut.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Nichts ist passiert. Die beste Nachricht, die ein Handelstag bringen kann.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Schließ das Terminal für fünfzehn Minuten. Keine Nachbetrachtung, keine Analyse — geh einfach weg vom Bildschirm.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Geh ohne Handy spazieren. Zwanzig Minuten zu Fuß bringen dein Rechenvermögen zurück.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Heb das Limit heute nicht an. Direkt nach einem Verstoß ist es nicht die Vernunft, die eine höhere Obergrenze will.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Schreib auf, was in der Minute vor deinem Einstieg passiert ist. Nicht auf dem Chart — in dir.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Trink Wasser und iss etwas. Hunger und Flüssigkeitsmangel schrumpfen deinen Horizont auf eine einzige Kerze.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Sieh dir die Einstiegsgröße an, die du vor einer Woche festgelegt hast. Diese Zahl hat ein ruhiger Mensch gewählt.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Ein Verstoß ist eine Information, kein Urteil. Der Begrenzer existiert, damit ein Ausrutscher dich weniger kostet.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Versuch heute nicht, es zurückzuholen. Revenge-Trading ist derselbe Einstieg, nur größer.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Zähl die Stunden, die du geschlafen hast. Unter sechs — und der Handelstag ist vorbei.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Sag laut, wie viel du heute zu verlieren bereit bist. Laut — im Stillen verschiebt sich die Zahl.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Bring dein Handy für eine Stunde in einen anderen Raum. Nicht ausschalten — wegbringen.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Wenn das der dritte Verstoß diese Woche ist, liegt das Problem nicht am Markt. Senk das Limit auf eine Größe, die du nicht vermissen wirst.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>Version %1 ist verfügbar</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Was ist neu</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Die App wird während der Aktualisierung geschlossen</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Während du die neue Version installierst, läuft die App nicht: Limits werden nicht geprüft und Positionen nicht reduziert. Wähle einen Moment, in dem das vertretbar ist.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Du hast gerade %n offene Position.</numerusform>
            <numerusform>Du hast gerade %n offene Positionen.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Downloadseite öffnen</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Diese Version schützt dich möglicherweise nicht</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>Version %1 hat einen bekannten Fehler: Limits greifen unter Umständen nicht, obwohl die App gesund aussieht. Aktualisiere, bevor du neue Positionen eröffnest.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Änderungen können nicht gespeichert werden: %1. Sie gehen verloren, wenn das Programm beendet wird.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>die Einstellungsdatei konnte beim Start nicht gelesen werden</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>der Datenordner kann nicht angelegt werden</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>der Datenordner ist schreibgeschützt</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>der Datenträger ist voll</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>die Einstellungsdatei kann nicht geschrieben werden</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>Order %1 über %2 liegt über dem Einstiegslimit %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Order %1 über %2 würde die Position auf %3 erhöhen, bei einem Positionslimit von %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Order %1 über %2 würde die Position nach der Kürzung auf %3 bringen, bei einem Positionslimit von %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Order %1 über %2 würde eine Position über dem Positionslimit %3 eröffnen</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>verkleinere die Order auf %1 (%2 statt %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>storniere die Order (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>die erlaubte Größe liegt unter der Mindestlosgröße %1, storniere die Order (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>%1 bereits ausgeführt, verkleinern nicht möglich, storniere den offenen Rest (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Position %1 mit %2 liegt über dem Positionslimit %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>Position %1 mit %2 liegt über dem Positionslimit %3 (der Einstieg liegt auch über dem Einstiegslimit %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>Einstieg in %1 mit %2 liegt über dem Einstiegslimit %3, die Marktorder ließ sich nicht rechtzeitig abfangen</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>Einstieg in %1 mit %2 liegt über dem Einstiegslimit %3 (die Position liegt auch über dem Positionslimit %4), die Marktorder ließ sich nicht rechtzeitig abfangen</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>reduziere um %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>reduziere um %1 (%2, Mindestlosgröße)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>der Rest läge unter der Mindestlosgröße %1, schließe die ganze Position über %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Position %1: weder Wert noch Preis bekannt — übersprungen</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>Position %1 mit %2 liegt innerhalb der Toleranz von %3 zum Limit %4 — unverändert</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>Einstieg in %1 mit %2 liegt innerhalb der Toleranz von %3 zum Einstiegslimit %4 — unverändert</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Keine Handelsregeln für %1 (Losschritt und Mindestgröße) — Reduzierung übersprungen, um keine Order zu senden, die die Börse ablehnen würde</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Order %1 auf %2 verkleinert die Position — unverändert</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Order %1 auf %2: Preis unbekannt (Marktorder ohne Position und ohne letzten Preis) — übersprungen</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>Order %1 auf %2 über %3 liegt innerhalb der Toleranz von %4 zum Limit — unverändert</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>Keine Handelsregeln für %1 (Losschritt und Mindestgröße) — Order %2 übersprungen</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — fehlgeschlagen: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — Verbindung verloren, Ergebnis unbekannt, wird geprüft: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — die Order wurde zuerst ausgeführt, ab jetzt greift das Positionslimit</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Limitwächter: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Verbindung fehlgeschlagen: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Abfrage der Börse: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Positionsstream: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Orderstream: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Statusstream: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Ein gespeichertes Limit ist keine Zahl: %1 — das Limit gilt nicht, bitte die Limits neu festlegen</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Die Schlüssel konnten nicht gespeichert werden: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Dieser API-Schlüssel ist nur lesend: Der Schutz könnte damit keine Orders stornieren und keine Positionen verkleinern. Erstellen Sie einen Schlüssel mit Schreibzugriff und den Berechtigungen Orders und Positionen für Kontrakte und testen Sie die Verbindung dann erneut.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>Dem API-Schlüssel fehlt die Kontrakt-Berechtigung, die der Schutz braucht: %1. Aktivieren Sie sie in den Einstellungen des Schlüssels an der Börse und testen Sie die Verbindung erneut.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Dieses Börsenkonto wird bereits von der Karte „%1“ geschützt. Ein Börsenkonto hat eine Karte: Verwenden Sie diese oder geben Sie die Schlüssel eines anderen Kontos ein.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>die Börse hat abgelehnt</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>der Schlüsselbund des Systems ist nicht verfügbar: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Die Börse kennt diesen API-Schlüssel nicht: Er wurde gelöscht oder auf einer anderen Seite der Börse erstellt. Prüfen Sie die gewählte Seite im Bereich API-Schlüssel oder fügen Sie den Schlüssel erneut ein.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Der geheime Schlüssel passt nicht zum API-Schlüssel. Fügen Sie ihn erneut ein, genau so, wie die Börse es beim Erstellen des Schlüssels angezeigt hat.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>Dem API-Schlüssel fehlt die nötige Berechtigung: Orders und Positionen für Kontrakte. Aktivieren Sie sie in den Einstellungen des Schlüssels an der Börse und testen Sie die Verbindung erneut.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Die IP-Adresse dieses Computers steht nicht auf der Freigabeliste des Schlüssels. Fügen Sie sie in den Einstellungen des Schlüssels an der Börse hinzu oder verwenden Sie einen Schlüssel ohne IP-Beschränkung.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Der API-Schlüssel ist abgelaufen. Erstellen Sie an der Börse einen neuen Schlüssel und tragen Sie ihn im Bereich API-Schlüssel ein.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Die Uhr des Computers weicht von der Börse ab; wird synchronisiert und erneut versucht. Falls das wiederkehrt, schalten Sie die automatische Zeiteinstellung in den Systemeinstellungen ein.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Das Anfragelimit der Börse ist erreicht; gleich folgt ein neuer Versuch. Nichts zu tun, solange es sich nicht ständig wiederholt.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>die Börse hat abgelehnt: %1 (Code %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Die Seite der Börse lehnt Verbindungen von dieser Adresse ab (HTTP 403). Wählen Sie im Bereich API-Schlüssel eine andere Seite: die, auf der Ihr Konto erstellt wurde.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>die Börse antwortete mit HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>die Börse antwortete mit HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>die Börse antwortete mit einer Umleitung auf %1 — nicht gefolgt</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — prüfen Sie den API-Schlüssel und seine Berechtigungen</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>kein API-Schlüssel festgelegt</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>die Verbindung zur Börse ist geschlossen</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>keine Antwort innerhalb von %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>die Antwort der Börse ist größer als %1 MiB</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>fehlerhafte Antwort der Börse: Verschachtelung tiefer als %1</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>fehlerhafte Antwort der Börse</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>die Liste passte nicht in %1 Seiten — der Stand kann unvollständig sein</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>die Schlüsselprüfung ist fehlgeschlagen</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>Änderung der Order abgelehnt: die neue Größe ist nicht kleiner als die aktuelle</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>Anmeldung am Stream abgelehnt: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>Abonnement des Streams abgelehnt: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Datenstrom: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>keine Verbindung innerhalb von %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>die Börse hat die Verbindung geschlossen</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>die Anmeldung am Stream blieb ohne Antwort</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>die Börse antwortet nicht</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Anzeigen</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Beenden</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 von %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Journal exportieren…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Journal als CSV exportieren</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Das Journal konnte nicht nach %1 geschrieben werden: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>In Datei speichern</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Keine Verbindung zur Börse, der Schutz wirkt nicht: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>Verbindung zur Börse wieder da, der Schutz wirkt wieder; Ausfall %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 binnen %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Position gekürzt bei %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Order verkleinert oder storniert bei %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%1 Orders verkleinert oder storniert bei %2</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Ergebnis unbekannt bei %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Schutz ausgefallen bei %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Schutz wieder aktiv bei %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>API-Schlüssel abgelehnt bei %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Benachrichtigen, wenn der Schutz eingreift</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Eine Desktop-Meldung, wenn eine Position gekürzt, eine Order geändert wird oder der Schutz ausfällt — solange das Fenster nicht vorn ist</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Heute %1: Das Tagesverlustlimit von %2 ist erreicht — eingeschränkt bis %3: nur Schließen, neue Einstiege werden storniert</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Pause eingelegt — eingeschränkt bis %1: nur Schließen, neue Einstiege werden storniert</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Heute %1: Das Tagesverlustlimit von %2 ist erreicht — die Einschränkung gilt jetzt bis %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Pause verlängert — eingeschränkt bis %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Ein neuer Tag — die Einschränkung nach dem Tagesverlust ist aufgehoben, Einstiege sind wieder erlaubt</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>Die Pause ist vorbei — Einstiege sind wieder erlaubt</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Beendet während der Einschränkung bis %1 — sie gilt beim nächsten Start weiter</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Eingeschränkt bis zum Tageswechsel — Einstiegsorder %1 auf %2 storniert (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Eingeschränkt bis zum Tageswechsel — %1 ist auf %2 gewachsen (vorher %3), kürze um %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Heute %1: %2 des Tagesverlustlimits von %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Ein neuer Tag — die gelockerten Limits, die gewartet haben, gelten jetzt</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Tagesverlustlimit</translation>
    </message>
</context>
</TS>
