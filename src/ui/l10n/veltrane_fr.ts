<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Ajouter un compte</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Actions du compte</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Nom de la carte</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Supprimer le compte</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Les clés API et les limites enregistrées sont supprimées avec la carte, et la protection de ce compte cesse de fonctionner. Les positions ouvertes sur la plateforme ne sont pas touchées.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Renommer la carte</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n compte</numerusform>
            <numerusform>%n comptes</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Aucun compte pour l’instant</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Ajoutez une plateforme pour activer la protection</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Retour aux comptes</translation>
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
        <translation>Valeur nette du compte</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Aucun compte</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Sur la bonne voie</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Clés API</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Clé API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Secret API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Compte démo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Supprimer les clés</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Configuré ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Non configuré</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Échec ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Les clés sont conservées dans le coffre du système (%1) et ne touchent jamais les fichiers de réglages ni les journaux.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Site de la plateforme</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Les clés ne fonctionnent que sur le site où elles ont été créées. Les comptes démo utilisent toujours le service démo.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>International</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>International, adresse de secours</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Pays-Bas</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Turquie</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Géorgie</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Émirats arabes unis</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Indonésie</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Autre adresse</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>Adresse REST</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Adresse du flux (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Utiliser ces adresses</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Saisissez l'adresse complète, par exemple https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Utilisez https:// — http:// non chiffré n'est autorisé que pour cet ordinateur (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Saisissez l'adresse complète, par exemple wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Utilisez wss:// — ws:// non chiffré n'est autorisé que pour cet ordinateur (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>En service : %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Corrigez l’autre adresse ci-dessus ou choisissez un site de la liste pour tester la connexion.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Protection</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Valeur max. de position</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Plafond de la valeur totale de position par symbole</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Valeur max. d’entrée</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Plafond de la valeur d’une seule entrée (ordre)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limite active</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Vide — la limite est désactivée</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>sur %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>de la limite</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 de la limite de %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Position la plus proche de la limite</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>S’applique uniquement aux perpétuels USDT. Le spot, les contrats inverses et les options sont invisibles pour l’application et ne sont pas limités.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>La limite plafonne toute la valeur de la position, effet de levier compris — le même nombre que la colonne « Valeur » de la plateforme. Une limite de %1 à 20x représente %2 de votre propre argent.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Les modifications ne sont pas appliquées</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>La protection fonctionne toujours avec les valeurs précédentes. Appuyez sur « Appliquer ».</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Non appliqué</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>La nouvelle limite va réduire des positions ouvertes</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Elle réduira %n position au marché d’environ %1 USDT.</numerusform>
            <numerusform>Elle réduira %n positions au marché d’environ %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Une partie du volume est clôturée au marché — la perte est réalisée. Les chiffres sont approximatifs : le moteur calcule la taille exacte en arrondissant au pas du lot.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Les nouvelles limites modifieront des ordres en attente</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Réduire %n position</numerusform>
            <numerusform>Réduire %n positions</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Modifier %n ordre</numerusform>
            <numerusform>Modifier %n ordres</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Long : réduction au marché d’environ %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Short : réduction au marché d’environ %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ordre d’achat de %1 : annulé</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ordre de vente de %1 : annulé</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ordre d’achat de %1 : réduit à %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ordre de vente de %1 : réduit à %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>La plus petite limite est de 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>En dessous de 1 USDT, aucun ordre ne tient sous cette limite : chaque nouvelle entrée serait annulée.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Cette limite bloque toute entrée</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Une limite inférieure à 1 USDT ne laisse de place à aucun ordre : chaque nouvelle entrée sera annulée jusqu’à ce que vous la releviez.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Aucun ordre ne tient sous cette limite : le plus petit ordre permis par vos instruments est d’environ %1 USDT. Chaque nouvelle entrée sera annulée jusqu’à ce que vous la releviez.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Appliquer quand même</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>La protection a besoin de clés API pour fonctionner</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Les limites ne sont pas vérifiées et les positions ne sont pas réduites.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Saisir les clés API</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>La protection fonctionne</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Non connecté à la plateforme</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Erreur de connexion</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>La protection risque de ne pas fonctionner — cette version n’est plus prise en charge</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Connecté — en attente de la première réponse de la plateforme</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>La protection ne voit plus le compte — aucune mise à jour de la plateforme</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>La protection fonctionne · clôtures seulement jusqu’à la fin de la restriction</translation>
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
        <translation>Restreint jusqu’à %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Restreint · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n compte restreint</numerusform>
            <numerusform>%n comptes restreints</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>La perte du jour a atteint la limite de perte journalière. Jusqu’à la fin de la restriction, les ordres qui ouvrent ou augmentent une position sont annulés ; les clôtures, take-profit et stop-loss restent.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Vous faites une pause. Jusqu’à sa fin, les ordres qui ouvrent ou augmentent une position sont annulés ; les clôtures, take-profit et stop-loss restent.</translation>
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
        <translation>moins d’1 min</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Limite de perte journalière</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Si la perte du jour (depuis 00:00 UTC) atteint ce montant, clôtures seulement jusqu’au changement de jour</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Résultat du jour face à la limite de perte journalière</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Aujourd’hui %1 / %2 · %3 · à %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Aujourd’hui —, inconnu depuis %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Aujourd’hui —, pas encore mesuré</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>S’applique après le changement de jour ; d’ici là, %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>désactivé</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Pendant la restriction, les valeurs plus strictes s’appliquent aussitôt ; les plus souples attendent le changement de jour qui la suit.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Faire une pause</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Pause dans le trading</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Jusqu’à la fin de la pause, tout ordre qui ouvre ou augmente une position est annulé ; les clôtures, take-profit et stop-loss restent. Entre-temps, les limites ne peuvent que se resserrer, et les clés comme le compte ne peuvent pas être supprimés.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 heure</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 heures</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>Jusqu’au changement de jour, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>C’est irréversible : la pause dure jusqu’à son terme.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Commencer la pause</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>La perte du jour approche de la limite sur %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Clôtures seulement sur %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Restriction levée sur %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>aucune clé API</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>la plateforme a refusé la clé API</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>erreur de connexion</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>non connecté à la plateforme</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>pas encore de réponse de la plateforme</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>aucune mise à jour de la plateforme</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>la protection est désactivée</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Non appliquée — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Risque de ne pas agir — cette version n’est plus prise en charge</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Positions non visibles — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Ordres non visibles — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>vu pour la dernière fois à %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>Protection peut-être peu fiable — mettez l’application à jour</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>La protection ne fonctionne pas · 0 sur %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Aucune clé API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Aucune limite définie</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>L’interrupteur de protection est désactivé</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>La protection est active</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Protection partielle · %1 sur %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>La protection ne fonctionne pas — erreur</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Positions ouvertes</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Ordres actifs</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Ce qu’a fait la protection</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Symbole</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Prix</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Valeur</translation>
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
        <translation>Achat</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Vente</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>exécuté</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>marché</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Au-dessus de la limite d’entrée</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Au-dessus de la limite d’entrée de %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Réduire uniquement</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>la protection ne touche jamais ces ordres, ils ne font que réduire le risque</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Aucune position ouverte</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Les positions apparaissent ici dès que vous entrez sur le marché</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Aucun ordre actif</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Les ordres qui ne sont pas encore exécutés apparaissent ici</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Aucun événement pour l’instant</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Chaque action apparaît ici : position réduite, ordre réduit ou annulé</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Les clés API pointent maintenant vers un autre compte — l’historique précédent a été effacé</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Les données sont périmées — aucune mise à jour depuis %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Dernière mise à jour : %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Au-dessus de la limite</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Au-dessus de la limite — réduction en cours</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Mis à jour %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Pas encore de mise à jour</translation>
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
        <translation>plus d’une heure</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Erreur : %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Apparence</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Thème</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Clair</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Sombre</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Langue de l’interface</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Comme le système</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>automatique</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Traduction automatique, non relue par un locuteur natif. L’anglais et le russe sont rédigés à la main.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Lancer à l’ouverture de session</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>La protection est active avant même que vous n’ouvriez le terminal</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Indisponible sur ce système — autorisations manquantes. Ajoutez l’application au démarrage manuellement.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Fermer masque la fenêtre — la protection continue de fonctionner</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n jour sans dépassement</numerusform>
            <numerusform>%n jours sans dépassement</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>La série s’est interrompue aujourd’hui</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Série en pause</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>La protection ne fonctionne pas en ce moment, les jours ne sont donc pas comptés. Ce que vous avez acquis est conservé et reprend dès que la protection revient.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Meilleure série — %n jour</numerusform>
            <numerusform>Meilleure série — %n jours</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n jour</numerusform>
            <numerusform>%n jours</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Premier jour sous protection. La limite est fixée et le plafond fonctionne.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Trois jours d’affilée sans dépassement. Ce n’est plus un hasard.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Une semaine entière sans le moindre dépassement. L’habitude a commencé.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Deux semaines. La taille d’entrée n’est plus une question d’humeur.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Trois semaines de suite. C’est à peu près le temps qu’il faut pour qu’une habitude ne demande plus d’effort.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Un mois sans dépassement. Regardez votre limite — il est peut-être temps de la laisser tranquille plutôt que de la relever.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Deux mois. Le limiteur n’intervient presque plus — le travail est le vôtre, pas le sien.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Cent jours. C’est plus longtemps que ne tiennent la plupart des systèmes de trading.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Six mois sans dépassement. Le marché a changé d’humeur plusieurs fois ; vous, non.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Un an sans dépassement. Personne ne raconte d’histoires sur de telles séries, car il n’y a rien à raconter.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Hier, il y a eu un dépassement ; aujourd’hui, rien. Le compteur repart de zéro.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Un jour sans dépassement. C’est tout le travail — faites pareil demain.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>La série est remise à zéro, pas l’habitude. Une habitude se compte en retours, pas en jours.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Vous êtes revenu au bureau avec une limite en place. C’est la différence entre un faux pas et une ruine.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Le premier jour après un dépassement est le plus cher. Ensuite, cela coûte moins.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Hier est déjà compté. Aujourd’hui compte à part.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>La limite tient. Rien à faire — c’est cela, le résultat.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Pas une seule intervention. Vous êtes entré avec la taille choisie à l’avance.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Une journée calme vaut mieux qu’une journée chanceuse. La chance ne se répète pas exprès.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>La série grandit exactement tant que vous ne faites rien de superflu.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Le limiteur n’a pas servi aujourd’hui. C’est ainsi que cela devrait être la plupart du temps.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>La taille d’entrée est sous contrôle. C’est la seule chose qui le soit jamais.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Vous tradez selon vos propres règles, pas selon l’humeur du marché.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Encore un jour où le plafond n’a pas eu à être mis à l’épreuve.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>La discipline a l’air ennuyeuse. L’ennui, c’est bien.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Rien ne s’est passé. La meilleure nouvelle qu’une journée de trading puisse apporter.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Fermez le terminal pendant quinze minutes. Pas de bilan, pas d’analyse — éloignez-vous simplement de l’écran.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Allez marcher sans votre téléphone. Vingt minutes à pied vous rendent votre arithmétique.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Ne relevez pas la limite aujourd’hui. Juste après un dépassement, ce n’est pas le bon sens qui réclame un plafond plus haut.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Notez ce qui s’est passé dans la minute avant votre entrée. Pas sur le graphique — en vous.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Buvez de l’eau et mangez quelque chose. La faim et la déshydratation réduisent votre horizon à une seule bougie.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Regardez la taille d’entrée que vous avez fixée il y a une semaine. C’est une personne calme qui a choisi ce nombre.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Un dépassement est une donnée, pas un verdict. Le limiteur existe pour qu’un craquage vous coûte moins.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>N’essayez pas de vous refaire aujourd’hui. Le trading de revanche, c’est la même entrée, en plus gros.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Comptez vos heures de sommeil. Moins de six, et la journée de trading est terminée.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Dites à voix haute combien vous êtes prêt à perdre aujourd’hui. À voix haute — en silence, le chiffre dérive.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Posez votre téléphone dans une autre pièce pendant une heure. Ne l’éteignez pas — éloignez-le.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Si c’est le troisième dépassement de la semaine, le problème n’est pas le marché. Réduisez la limite à un montant qui ne vous manquera pas.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>La version %1 est disponible</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Nouveautés</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>L’application se fermera pendant la mise à jour</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Pendant que vous installez la nouvelle version, l’application ne tourne pas : les limites ne sont pas vérifiées et les positions ne sont pas réduites. Choisissez un moment où c’est acceptable.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Vous avez actuellement %n position ouverte.</numerusform>
            <numerusform>Vous avez actuellement %n positions ouvertes.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Ouvrir la page de téléchargement</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Cette version risque de ne pas vous protéger</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>La version %1 a un défaut connu : les limites peuvent ne pas se déclencher alors que l’application semble fonctionner normalement. Mettez à jour avant d’ouvrir de nouvelles positions.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Impossible d’enregistrer les modifications : %1. Elles seront perdues à la fermeture du programme.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>le fichier de réglages n’a pas pu être lu au démarrage</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>le dossier de données ne peut pas être créé</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>le dossier de données est protégé en écriture</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>le fichier de réglages ne peut pas être écrit</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>L’ordre %1 de %2 dépasse la limite d’entrée %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>L’ordre %1 de %2 porterait la position à %3 pour une limite de position de %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>L’ordre %1 de %2 porterait la position, après réduction, à %3 pour une limite de position de %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>L’ordre %1 de %2 ouvrirait une position au-delà de la limite de position %3</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>je réduis l’ordre à %1 (%2 au lieu de %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>j’annule l’ordre (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>la taille autorisée est inférieure au lot minimum %1, j’annule l’ordre (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>%1 déjà exécuté, impossible de réduire, j’annule le reste non exécuté (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>La position %1 de %2 dépasse la limite de position %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>La position %1 de %2 dépasse la limite de position %3 (l’entrée dépasse aussi la limite d’entrée %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>L’entrée sur %1 de %2 dépasse la limite d’entrée %3, l’ordre au marché n’a pas pu être intercepté à temps</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>L’entrée sur %1 de %2 dépasse la limite d’entrée %3 (la position dépasse aussi la limite de position %4), l’ordre au marché n’a pas pu être intercepté à temps</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>je réduis de %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>je réduis de %1 (%2, le lot minimum)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>le reste serait inférieur au lot minimum %1, je ferme toute la position pour %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Position %1 : ni sa valeur ni un prix ne sont connus — ignorée</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>La position %1 de %2 est dans la tolérance de %3 de la limite %4 — laissée telle quelle</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>L’entrée sur %1 de %2 est dans la tolérance de %3 de la limite d’entrée %4 — laissée telle quelle</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Aucune règle de trading pour %1 (pas de lot et taille minimale) — réduction ignorée pour ne pas envoyer un ordre que la plateforme refuserait</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>L’ordre %1 sur %2 réduit la position — laissé tel quel</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Ordre %1 sur %2 : prix inconnu (ordre au marché sans position ni dernier prix) — ignoré</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>L’ordre %1 sur %2 de %3 est dans la tolérance de %4 de la limite — laissé tel quel</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>Aucune règle de trading pour %1 (pas de lot et taille minimale) — ordre %2 ignoré</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — échec : %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — connexion perdue, résultat inconnu, vérification en cours : %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — l’ordre a été exécuté avant, la limite de position prend le relais</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Moteur de limites : %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Échec de la connexion : %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Interrogation de la plateforme : %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Flux des positions : %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Flux des ordres : %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Flux d’état : %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Une limite enregistrée n’est pas un nombre lisible : %1 — la limite ne s’applique pas, redéfinissez les limites</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Impossible d’enregistrer les clés : %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Cette clé API est en lecture seule : la protection ne pourrait ni annuler des ordres ni réduire des positions avec elle. Créez une clé en lecture-écriture avec les autorisations Ordres et Positions pour les contrats, puis testez à nouveau la connexion.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>Il manque à la clé API l’autorisation de contrats dont la protection a besoin : %1. Activez-la dans les réglages de la clé sur la plateforme, puis testez à nouveau la connexion.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Ce compte de la plateforme est déjà protégé par la fiche « %1 ». Un compte de la plateforme a une seule fiche : utilisez celle-ci ou saisissez les clés d’un autre compte.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>la plateforme a refusé</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>le trousseau du système est indisponible : %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>La plateforme ne connaît pas cette clé API : elle a été supprimée ou créée sur un autre site de la plateforme. Vérifiez le site choisi dans la section Clés API ou collez à nouveau la clé.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Le secret ne correspond pas à la clé API. Collez à nouveau le secret, exactement tel que la plateforme l’a affiché à la création de la clé.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>Il manque à la clé API l’autorisation nécessaire : Ordres et Positions pour les contrats. Activez-la dans les réglages de la clé sur la plateforme, puis testez à nouveau la connexion.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>L’adresse IP de cet ordinateur n’est pas dans la liste autorisée de la clé. Ajoutez-la dans les réglages de la clé sur la plateforme ou utilisez une clé sans restriction IP.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>La clé API a expiré. Créez une nouvelle clé sur la plateforme et saisissez-la dans la section Clés API.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>L’horloge de l’ordinateur est décalée par rapport à la plateforme ; resynchronisation et nouvel essai. Si cela se répète, activez l’heure automatique dans les réglages du système.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>La limite de requêtes de la plateforme est atteinte ; nouvel essai sous peu. Rien à faire, sauf si cela se répète sans cesse.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>la plateforme a refusé : %1 (code %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Le site de la plateforme refuse les connexions depuis cette adresse (HTTP 403). Choisissez un autre site dans la section Clés API : celui où votre compte a été créé.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>la plateforme a répondu HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>la plateforme a répondu HTTP %1 : %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>la plateforme a répondu par une redirection vers %1 — non suivie</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — vérifiez la clé API et ses autorisations</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>aucune clé API définie</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>la connexion à la plateforme est fermée</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>pas de réponse en %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>la réponse de la plateforme dépasse %1 Mio</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>réponse de la plateforme corrompue : imbrication de plus de %1 niveaux</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>réponse de la plateforme corrompue</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>la liste ne tenait pas en %1 pages — l’instantané peut être incomplet</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>la vérification des clés a échoué</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>modification de l’ordre refusée : la nouvelle taille n’est pas inférieure à l’actuelle</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>connexion au flux refusée : %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>abonnement au flux refusé : %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>flux : %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>connexion impossible en %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>la plateforme a fermé la connexion</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>la connexion au flux est restée sans réponse</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>la plateforme ne répond pas</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Afficher</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Quitter</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 sur %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Exporter le journal…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Exporter le journal en CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Impossible d’écrire le journal dans %1 : %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Enregistrer dans le fichier</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Pas de connexion à la plateforme, la protection ne fonctionne pas : %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>La connexion à la plateforme est rétablie, la protection fonctionne à nouveau ; coupure de %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 en %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Position réduite sur %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Ordre réduit ou annulé sur %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%1 ordres réduits ou annulés sur %2</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Résultat inconnu sur %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Protection interrompue sur %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Protection rétablie sur %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Clé API refusée sur %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>M’avertir quand la protection agit</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Une notification du bureau quand une position est réduite, un ordre modifié ou la protection interrompue, tant que la fenêtre n’est pas au premier plan</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Aujourd’hui %1 : la limite de perte journalière de %2 est atteinte — restreint jusqu’au %3 : sorties uniquement, les nouvelles entrées sont annulées</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Pause prise — restreint jusqu’au %1 : sorties uniquement, les nouvelles entrées sont annulées</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Aujourd’hui %1 : la limite de perte journalière de %2 est atteinte — la restriction court désormais jusqu’au %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Pause prolongée — restreint jusqu’au %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Un nouveau jour — la restriction après la perte journalière est levée, les entrées sont de nouveau permises</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>La pause est finie — les entrées sont de nouveau permises</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Fermé pendant une restriction jusqu’au %1 — elle reprend au prochain démarrage</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Restreint jusqu’au changement de jour — j’annule l’ordre d’entrée %1 sur %2 (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Restreint jusqu’au changement de jour — %1 est passée à %2 (avant %3), je réduis de %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Aujourd’hui %1 : %2 de la limite de perte journalière de %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Un nouveau jour — les limites assouplies qui attendaient s’appliquent</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Limite de perte journalière</translation>
    </message>
</context>
</TS>
