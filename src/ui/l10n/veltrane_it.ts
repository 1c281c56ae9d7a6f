<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Aggiungi conto</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Azioni del conto</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Nome della scheda</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Rimuovi conto</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Le chiavi API e i limiti salvati vengono rimossi insieme alla scheda, e la protezione per questo conto smette di funzionare. Le posizioni aperte sull’exchange restano intatte.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>Rimuovere “%1”?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Rinomina la scheda</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n conto</numerusform>
            <numerusform>%n conti</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Ancora nessun conto</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Aggiungi un exchange per attivare la protezione</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Torna ai conti</translation>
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
        <translation>Patrimonio</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Nessun conto</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Sulla buona strada</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Chiavi API</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Chiave API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Segreto API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Conto demo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Prova connessione</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Rimuovi chiavi</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Configurato ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Non configurato</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Non riuscito ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Le chiavi sono conservate nel portachiavi di sistema (%1) e non finiscono mai nei file di impostazioni o nei log.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Sito dell'exchange</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Le chiavi funzionano solo sul sito in cui sono state create. I conti demo usano sempre il servizio demo.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Internazionale</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Internazionale, indirizzo alternativo</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Paesi Bassi</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Turchia</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Kazakistan</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Emirati Arabi Uniti</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Altro indirizzo</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>Indirizzo REST</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Indirizzo del flusso (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Usa questi indirizzi</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Inserisci l'indirizzo completo, ad esempio https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Usa https:// — http:// non cifrato è consentito solo per questo computer (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Inserisci l'indirizzo completo, ad esempio wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Usa wss:// — ws:// non cifrato è consentito solo per questo computer (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>In uso: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Correggi l’altro indirizzo qui sopra o scegli un sito dall’elenco per provare la connessione.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Protezione</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Valore massimo della posizione</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Tetto sul valore totale della posizione per simbolo</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Valore massimo d’ingresso</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Tetto sul valore di un singolo ingresso (ordine)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limite attivo</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Vuoto — il limite è disattivato</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>su %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>del limite</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 del limite di %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Posizione più vicina al limite</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Vale solo per i perpetual in USDT. Spot, contratti inversi e opzioni sono invisibili all’app e non vengono limitati.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Il limite pone un tetto all’intero valore della posizione, leva inclusa — lo stesso numero della colonna “Valore” sull’exchange. Un limite di %1 a 20x corrisponde a %2 dei tuoi soldi.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Le modifiche non sono applicate</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>La protezione funziona ancora con i valori precedenti. Premi “Applica”.</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Non applicato</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Il nuovo limite taglierà posizioni aperte</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Taglierà %n posizione a mercato di circa %1 USDT.</numerusform>
            <numerusform>Taglierà %n posizioni a mercato di circa %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Parte del volume si chiude a mercato — la perdita viene realizzata. I numeri sono approssimativi: il motore calcola la dimensione esatta arrotondando al passo del lotto.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>I nuovi limiti modificheranno ordini aperti</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Taglia %n posizione</numerusform>
            <numerusform>Taglia %n posizioni</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Modifica %n ordine</numerusform>
            <numerusform>Modifica %n ordini</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Long: taglio a mercato di circa %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Short: taglio a mercato di circa %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ordine di acquisto di %1: annullato</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ordine di vendita di %1: annullato</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ordine di acquisto di %1: ridotto a %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ordine di vendita di %1: ridotto a %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>Il limite minimo è 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>Sotto 1 USDT nessun ordine rientra in questo limite: ogni nuovo ingresso verrebbe annullato.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Questo limite blocca ogni ingresso</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Un limite sotto 1 USDT non lascia spazio ad alcun ordine: ogni nuovo ingresso verrà annullato finché non lo alzi.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Nessun ordine rientra in questo limite: l’ordine più piccolo consentito dai tuoi strumenti è di circa %1 USDT. Ogni nuovo ingresso verrà annullato finché non lo alzi.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Applica comunque</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>La protezione ha bisogno delle chiavi API per funzionare</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>I limiti non vengono controllati e le posizioni non vengono ridotte.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Inserisci le chiavi API</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>La protezione è attiva</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Connessione…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Non connesso all’exchange</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Errore di connessione</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>La protezione potrebbe non funzionare — questa versione non è più supportata</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Connesso — in attesa della prima risposta dell’exchange</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>La protezione non vede il conto — nessun aggiornamento dall’exchange</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>La protezione è attiva · solo chiusure fino alla fine della restrizione</translation>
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
        <translation>Limitato fino alle %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Limitato · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n account limitato</numerusform>
            <numerusform>%n account limitati</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>La perdita del giorno ha raggiunto il limite di perdita giornaliera. Fino alla fine della restrizione gli ordini che aprono o aumentano una posizione vengono annullati; chiusure, take-profit e stop-loss restano.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Stai facendo una pausa. Fino alla sua fine gli ordini che aprono o aumentano una posizione vengono annullati; chiusure, take-profit e stop-loss restano.</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 h %2 min</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 min</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>meno di 1 min</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Limite di perdita giornaliera</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Se la perdita del giorno (dalle 00:00 UTC) raggiunge questa cifra, solo chiusure fino al cambio di giorno</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Risultato del giorno rispetto al limite di perdita giornaliera</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Oggi %1 / %2 · %3 · alle %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Oggi —, sconosciuto dalle %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Oggi —, non ancora misurato</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Si applica dopo il cambio di giorno; fino ad allora %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>disattivato</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Durante la restrizione i valori più severi si applicano subito; quelli più larghi attendono il cambio di giorno successivo.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Fai una pausa</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Pausa dal trading</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Fino alla fine della pausa ogni ordine che apre o aumenta una posizione viene annullato; chiusure, take-profit e stop-loss restano. Nel frattempo i limiti si possono solo restringere e le chiavi e l’account non si possono rimuovere.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 ora</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 ore</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>Fino al cambio di giorno, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>Non si può annullare: la pausa dura fino alla fine.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Inizia la pausa</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>La perdita del giorno si avvicina al limite su %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Solo chiusure su %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Restrizione terminata su %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>nessuna chiave API</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>l’exchange ha rifiutato la chiave API</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>errore di connessione</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>non connesso all’exchange</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>l’exchange non ha ancora risposto</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>nessun aggiornamento dall’exchange</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>la protezione è disattivata</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Non applicato — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Potrebbe non intervenire — questa versione non è più supportata</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Posizioni non visibili — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Ordini non visibili — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>ultimo dato alle %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>Protezione forse inaffidabile — aggiorna l’app</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>La protezione non funziona · 0 su %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Nessuna chiave API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Nessun limite impostato</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>L’interruttore della protezione è spento</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>La protezione è accesa</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Protezione parziale · %1 su %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>La protezione non funziona — errore</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Posizioni aperte</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Ordini attivi</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Cosa ha fatto la protezione</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Simbolo</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Prezzo</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Valore</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>P&amp;L</translation>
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
        <translation>Acquisto</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Vendita</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>eseguito</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>mercato</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Oltre il limite d’ingresso</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Oltre il limite d’ingresso di %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Solo riduzione</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>la protezione non tocca mai questi ordini, riducono solo il rischio</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Nessuna posizione aperta</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Le posizioni compaiono qui non appena entri nel mercato</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Nessun ordine attivo</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Qui compaiono gli ordini non ancora eseguiti</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Ancora nessun evento</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Qui compare ogni azione: posizione ridotta, ordine ridotto o annullato</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Le chiavi API ora puntano a un altro conto — la cronologia precedente è stata cancellata</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>I dati non sono aggiornati — nessun aggiornamento da %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Ultimo aggiornamento: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Oltre il limite</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Oltre il limite — riduzione in corso</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Aggiornato %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Nessun aggiornamento finora</translation>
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
        <translation>oltre un’ora</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Errore: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Aspetto</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Tema</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Chiaro</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Scuro</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Lingua dell’interfaccia</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Come il sistema</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>automatica</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Traduzione automatica, non rivista da un madrelingua. Inglese e russo sono scritti a mano.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Avvia all’accesso</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>La protezione è attiva prima ancora che tu apra il terminale</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Non disponibile su questo sistema — permessi mancanti. Aggiungi l’app all’avvio manualmente.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Riduci nell’area di notifica</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>La chiusura nasconde la finestra — la protezione continua a funzionare</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n giorno senza violazioni</numerusform>
            <numerusform>%n giorni senza violazioni</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>La serie si è interrotta oggi</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Serie in pausa</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>La protezione non è attiva in questo momento, quindi i giorni non vengono contati. I giorni già accumulati restano e il conteggio riprende quando la protezione torna.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Serie migliore — %n giorno</numerusform>
            <numerusform>Serie migliore — %n giorni</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n giorno</numerusform>
            <numerusform>%n giorni</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Primo giorno sotto protezione. Il limite è impostato e il tetto funziona.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Tre giorni di fila senza violazioni. Non è più un caso.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Un’intera settimana senza una sola violazione. L’abitudine è iniziata.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Due settimane. La dimensione d’ingresso non è più una questione di umore.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Tre settimane di fila. È più o meno il tempo che serve perché un’abitudine smetta di costare fatica.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Un mese senza violazioni. Guarda il tuo limite — forse è il momento di lasciarlo stare invece di alzarlo.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Due mesi. Il limitatore non interviene quasi più — il lavoro è tuo, non suo.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Cento giorni. È più di quanto duri la maggior parte dei sistemi di trading.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Sei mesi senza violazioni. Il mercato ha cambiato umore più volte; tu no.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Un anno senza violazioni. Nessuno racconta storie su serie così, perché non c’è niente da raccontare.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Ieri c’è stata una violazione, oggi è tutto pulito. Il conteggio ricomincia.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Un giorno senza violazioni. È tutto il lavoro — domani fai lo stesso.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>La serie si è azzerata, l’abitudine no. Le abitudini si contano in ritorni, non in giorni.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Sei tornato alla scrivania con un limite al suo posto. È la differenza tra un passo falso e un disastro.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Il primo giorno dopo una violazione è quello caro. Da qui in poi costa meno.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Ieri è già contato. Oggi conta per conto suo.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Il limite regge. Niente da fare — questo è il risultato.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Nemmeno un intervento. Sei entrato con la dimensione scelta in anticipo.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Una giornata calma vale più di una fortunata. La fortuna non si ripete di proposito.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>La serie cresce esattamente finché non fai nulla di superfluo.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Oggi il limitatore non è servito. Dovrebbe essere così quasi sempre.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>La dimensione d’ingresso è sotto controllo. È l’unica cosa che lo sia mai.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Fai trading con le tue regole, non con l’umore del mercato.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Un altro giorno in cui il tetto non ha dovuto essere messo alla prova.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>La disciplina sembra noiosa. Noioso va bene.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Non è successo niente. La notizia migliore che una giornata di trading possa portare.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Chiudi il terminale per quindici minuti. Niente analisi a posteriori, niente studio — allontanati dallo schermo.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Fai una passeggiata senza telefono. Venti minuti a piedi ti restituiscono l’aritmetica.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Non alzare il limite oggi. Subito dopo una violazione non è il buon senso a volere un tetto più alto.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Scrivi cosa è successo nel minuto prima di entrare. Non sul grafico — dentro di te.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Bevi dell’acqua e mangia qualcosa. Fame e disidratazione riducono il tuo orizzonte a una sola candela.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Guarda la dimensione d’ingresso che hai fissato una settimana fa. Quel numero l’ha scelto una persona calma.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Una violazione è un dato, non un verdetto. Il limitatore esiste perché crollare ti costi meno.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Non cercare di rifarti oggi. Il trading di vendetta è lo stesso ingresso, solo più grande.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Conta le ore che hai dormito. Meno di sei, e la giornata di trading è finita.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Di’ ad alta voce quanto sei disposto a perdere oggi. Ad alta voce — in silenzio, la cifra scivola.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Porta il telefono in un’altra stanza per un’ora. Non spegnerlo — portalo via.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Se è la terza violazione della settimana, il problema non è il mercato. Riduci il limite a una cifra di cui non sentirai la mancanza.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>La versione %1 è disponibile</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Novità</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>L’app si chiuderà durante l’aggiornamento</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Mentre installi la nuova versione l’app non è in esecuzione: i limiti non vengono controllati e le posizioni non vengono ridotte. Scegli un momento in cui è accettabile.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>In questo momento hai %n posizione aperta.</numerusform>
            <numerusform>In questo momento hai %n posizioni aperte.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Apri la pagina di download</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Questa versione potrebbe non proteggerti</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>La versione %1 ha un difetto noto: i limiti potrebbero non scattare mentre l’app sembra funzionare bene. Aggiorna prima di aprire nuove posizioni.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Impossibile salvare le modifiche: %1. Andranno perse alla chiusura del programma.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>non è stato possibile leggere il file di impostazioni all’avvio</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>impossibile creare la cartella dei dati</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>la cartella dei dati è protetta da scrittura</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>il disco è pieno</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>impossibile scrivere il file di impostazioni</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>L’ordine %1 da %2 supera il limite d’ingresso %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>L’ordine %1 da %2 porterebbe la posizione a %3 con un limite di posizione di %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>L’ordine %1 da %2 porterebbe la posizione, dopo il taglio, a %3 con un limite di posizione di %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>L’ordine %1 da %2 aprirebbe una posizione oltre il limite di posizione %3</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>riduco l’ordine a %1 (%2 invece di %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>annullo l’ordine (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>la dimensione consentita è sotto il lotto minimo %1, annullo l’ordine (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>%1 già eseguito, non si può ridurre, annullo il resto non eseguito (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>La posizione %1 da %2 supera il limite di posizione %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>La posizione %1 da %2 supera il limite di posizione %3 (anche l’ingresso supera il limite d’ingresso %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>L’ingresso su %1 da %2 supera il limite d’ingresso %3, non è stato possibile intercettare in tempo l’ordine a mercato</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>L’ingresso su %1 da %2 supera il limite d’ingresso %3 (anche la posizione supera il limite di posizione %4), non è stato possibile intercettare in tempo l’ordine a mercato</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>riduco di %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>riduco di %1 (%2, il lotto minimo)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>il resto sarebbe sotto il lotto minimo %1, chiudo l’intera posizione per %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Posizione %1: non si conoscono né il valore né un prezzo — saltata</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>La posizione %1 da %2 rientra nella tolleranza del %3 dal limite %4 — lasciata com’è</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>L’ingresso su %1 da %2 rientra nella tolleranza del %3 dal limite d’ingresso %4 — lasciata com’è</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Nessuna regola di trading per %1 (passo del lotto e dimensione minima) — riduzione saltata per non inviare un ordine che l’exchange rifiuterebbe</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>L’ordine %1 su %2 riduce la posizione — lasciato com’è</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Ordine %1 su %2: prezzo sconosciuto (ordine a mercato senza posizione e senza ultimo prezzo) — saltato</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>L’ordine %1 su %2 da %3 rientra nella tolleranza del %4 dal limite — lasciato com’è</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>Nessuna regola di trading per %1 (passo del lotto e dimensione minima) — ordine %2 saltato</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — non riuscito: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — connessione persa, esito sconosciuto, verifico: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — l’ordine è stato eseguito prima, da qui agisce il limite di posizione</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Motore dei limiti: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Connessione non riuscita: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Interrogazione dell’exchange: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Flusso delle posizioni: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Flusso degli ordini: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Flusso di stato: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Un limite salvato non si legge come numero: %1 — il limite non è attivo, imposta di nuovo i limiti</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Impossibile salvare le chiavi: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Questa chiave API è di sola lettura: con essa la protezione non potrebbe annullare ordini né ridurre posizioni. Crea una chiave con accesso in lettura e scrittura e i permessi Ordini e Posizioni per i contratti, poi prova di nuovo la connessione.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>Alla chiave API manca il permesso sui contratti che serve alla protezione: %1. Attivalo nelle impostazioni della chiave sull’exchange, poi prova di nuovo la connessione.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Questo account dell’exchange è già protetto dalla scheda «%1». Un account dell’exchange ha una sola scheda: usa quella o inserisci le chiavi di un altro account.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>l’exchange ha rifiutato</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>errore sconosciuto</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>il portachiavi di sistema non è disponibile: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>L’exchange non riconosce questa chiave API: è stata eliminata o creata su un altro sito dell’exchange. Controlla il sito scelto nella sezione Chiavi API o incolla di nuovo la chiave.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Il segreto non corrisponde alla chiave API. Incolla di nuovo il segreto, esattamente come l’exchange l’ha mostrato alla creazione della chiave.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>Alla chiave API manca il permesso necessario: Ordini e Posizioni per i contratti. Attivalo nelle impostazioni della chiave sull’exchange, poi prova di nuovo la connessione.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>L’indirizzo IP di questo computer non è nella lista consentita della chiave. Aggiungilo nelle impostazioni della chiave sull’exchange o usa una chiave senza restrizione IP.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>La chiave API è scaduta. Crea una nuova chiave sull’exchange e inseriscila nella sezione Chiavi API.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>L’orologio del computer non è sincronizzato con l’exchange; risincronizzo e riprovo. Se si ripete, attiva l’ora automatica nelle impostazioni di sistema.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>È stato raggiunto il limite di richieste dell’exchange; riprovo a breve. Non serve fare nulla, a meno che non si ripeta di continuo.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>l’exchange ha rifiutato: %1 (codice %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Il sito dell’exchange rifiuta le connessioni da questo indirizzo (HTTP 403). Scegli un altro sito nella sezione Chiavi API: quello su cui è stato creato il tuo conto.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>l’exchange ha risposto HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>l’exchange ha risposto HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>l’exchange ha risposto con un reindirizzamento a %1 — non seguito</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — controlla la chiave API e i suoi permessi</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>nessuna chiave API impostata</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>la connessione all’exchange è chiusa</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>nessuna risposta entro %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>la risposta dell’exchange supera %1 MiB</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>risposta dell’exchange danneggiata: annidamento oltre %1 livelli</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>risposta dell’exchange danneggiata</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>l’elenco non è entrato in %1 pagine — l’istantanea potrebbe essere incompleta</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>la verifica delle chiavi non è riuscita</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>modifica dell’ordine rifiutata: la nuova dimensione non è minore di quella attuale</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>accesso al flusso rifiutato: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>iscrizione al flusso rifiutata: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>flusso: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>connessione non riuscita entro %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>l’exchange ha chiuso la connessione</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>l’accesso al flusso non ha avuto risposta</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>l’exchange non risponde</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Mostra</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Esci</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 di %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Esporta registro…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Esporta il registro in CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Impossibile scrivere il registro in %1: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Salva nel file</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Nessuna connessione con l’exchange, la protezione non è attiva: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>La connessione con l’exchange è tornata, la protezione funziona di nuovo; interruzione di %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 entro %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Posizione ridotta su %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Ordine ridotto o annullato su %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%1 ordini ridotti o annullati su %2</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Esito sconosciuto su %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Protezione interrotta su %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Protezione ripristinata su %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Chiave API rifiutata su %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Avvisami quando interviene la protezione</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Una notifica sul desktop quando una posizione viene ridotta, un ordine modificato o la protezione si ferma, finché la finestra non è in primo piano</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Oggi %1: raggiunto il limite di perdita giornaliera di %2 — limitato fino a %3: solo chiusure, i nuovi ingressi vengono annullati</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Pausa presa — limitato fino a %1: solo chiusure, i nuovi ingressi vengono annullati</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Oggi %1: raggiunto il limite di perdita giornaliera di %2 — la limitazione dura ora fino a %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Pausa prolungata — limitato fino a %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Un nuovo giorno — la limitazione per la perdita giornaliera è finita, gli ingressi sono di nuovo consentiti</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>La pausa è finita — gli ingressi sono di nuovo consentiti</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Chiuso durante la limitazione fino a %1 — continuerà al prossimo avvio</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Limitato fino al cambio di giorno — annullo l’ordine di ingresso %1 su %2 (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Limitato fino al cambio di giorno — %1 è salita a %2 (prima %3), riduco di %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Oggi %1: %2 del limite di perdita giornaliera di %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Un nuovo giorno — si applicano i limiti allentati rimasti in attesa</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Limite di perdita giornaliera</translation>
    </message>
</context>
</TS>
