<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Añadir cuenta</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Acciones de la cuenta</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Nombre de la cuenta</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Eliminar cuenta</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Las claves API y los límites guardados se eliminan junto con la cuenta en la app, y la protección de esta cuenta deja de funcionar. Las posiciones abiertas en el exchange no se tocan.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>¿Eliminar «%1»?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Renombrar</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Renombrar la cuenta</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n cuenta</numerusform>
            <numerusform>%n cuentas</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Aún no hay cuentas</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Añade un exchange para activar la protección</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Volver a las cuentas</translation>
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
        <translation>Sin cuentas</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>En buen camino</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Claves API</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Clave API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Secreto API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Cuenta demo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Probar conexión</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Eliminar claves</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Configurado ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Sin configurar</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Error ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Las claves se guardan en el almacén del sistema (%1) y nunca llegan a los archivos de configuración ni a los registros.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Sitio del exchange</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Las claves solo funcionan en el sitio donde se crearon. Las cuentas demo siempre usan el servicio demo.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Internacional</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Internacional, dirección alternativa</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Países Bajos</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Turquía</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Kazajistán</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Georgia</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Emiratos Árabes Unidos</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Otra dirección</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>Dirección REST</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Dirección del flujo (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Usar estas direcciones</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Escriba la dirección completa, por ejemplo https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Use https:// — http:// sin cifrar solo se permite para este equipo (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Escriba la dirección completa, por ejemplo wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Use wss:// — ws:// sin cifrar solo se permite para este equipo (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>En uso: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Corrija la otra dirección de arriba o elija un sitio de la lista para probar la conexión.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Protección</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Valor máximo de posición</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Tope del valor total de la posición por símbolo</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Valor máximo de entrada</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Tope del valor de una sola entrada (orden)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Límite activo</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Vacío — el límite está desactivado</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>de %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>del límite</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 del límite de %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Posición más cercana al límite</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Se aplica solo a perpetuos en USDT. El spot, los contratos inversos y las opciones son invisibles para la app y no se limitan.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>El límite acota todo el valor de la posición, apalancamiento incluido — el mismo número que la columna «Valor» del exchange. Un límite de %1 a 20x son %2 de tu propio dinero.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Los cambios no están aplicados</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>La protección sigue funcionando con los valores anteriores. Pulsa «Aplicar».</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Sin aplicar</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>El nuevo límite recortará posiciones abiertas</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Recortará %n posición a mercado en unos %1 USDT.</numerusform>
            <numerusform>Recortará %n posiciones a mercado en unos %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Parte del volumen se cierra a mercado — la pérdida se realiza. Las cifras son aproximadas: el motor calcula el tamaño exacto redondeando al paso del lote.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Los nuevos límites cambiarán órdenes abiertas</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Recortar %n posición</numerusform>
            <numerusform>Recortar %n posiciones</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Cambiar %n orden</numerusform>
            <numerusform>Cambiar %n órdenes</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Largo: recorte a mercado de unos %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Corto: recorte a mercado de unos %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Orden de compra de %1: se cancela</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Orden de venta de %1: se cancela</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Orden de compra de %1: se reduce a %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Orden de venta de %1: se reduce a %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>El límite mínimo es 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>Por debajo de 1 USDT ninguna orden cabe bajo este límite: se cancelaría cada nueva entrada.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Este límite bloquea cualquier entrada</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Un límite por debajo de 1 USDT no deja sitio a ninguna orden: cada nueva entrada se cancelará hasta que lo subas.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Ninguna orden cabe bajo este límite: la orden más pequeña que permiten tus instrumentos es de unos %1 USDT. Cada nueva entrada se cancelará hasta que lo subas.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Aplicar de todos modos</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>La protección necesita claves API para funcionar</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Los límites no se comprueban y las posiciones no se reducen.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Introducir claves API</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>La protección está funcionando</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Sin conexión con el exchange</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Error de conexión</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>Puede que la protección no funcione — esta versión ya no tiene soporte</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Conectado — esperando la primera respuesta del exchange</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>La protección no ve la cuenta — sin actualizaciones del exchange</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>La protección funciona · solo cierres hasta que termine la restricción</translation>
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
        <translation>Restringida hasta %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Restringida · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n cuenta restringida</numerusform>
            <numerusform>%n cuentas restringidas</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>La pérdida del día alcanzó el límite de pérdida diaria. Hasta que termine la restricción se cancelan las órdenes que abren o aumentan una posición; los cierres, take-profit y stop-loss se mantienen.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Estás tomando un descanso. Hasta que termine se cancelan las órdenes que abren o aumentan una posición; los cierres, take-profit y stop-loss se mantienen.</translation>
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
        <translation>menos de 1 min</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Límite de pérdida diaria</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Si la pérdida del día (desde las 00:00 UTC) llega a esta cifra, solo cierres hasta que se reinicie el día</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Resultado del día frente al límite de pérdida diaria</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Hoy %1 / %2 · %3 · a las %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Hoy —, desconocido desde las %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Hoy —, aún sin medir</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Se aplica tras el reinicio del día; hasta entonces, %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>desactivado</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Durante la restricción, los valores más estrictos se aplican ya; los más flexibles esperan al reinicio del día posterior.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Tomar un descanso</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Descanso del trading</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Hasta que termine el descanso se cancela toda orden que abra o aumente una posición; los cierres, take-profit y stop-loss se mantienen. Mientras tanto los límites solo pueden endurecerse y no se pueden quitar las claves ni la cuenta.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 hora</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 horas</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>Hasta que se reinicie el día, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>No se puede deshacer: el descanso dura hasta el final.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Empezar el descanso</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>La pérdida del día se acerca al límite en %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Solo cierres en %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Restricción terminada en %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>sin claves API</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>el exchange rechazó la clave API</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>error de conexión</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>sin conexión con el exchange</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>el exchange aún no ha respondido</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>sin actualizaciones del exchange</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>la protección está desactivada</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>No se aplica — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Puede no actuar — esta versión ya no tiene soporte</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Las posiciones no son visibles — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Las órdenes no son visibles — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>visto por última vez a las %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>La protección puede no ser fiable — actualiza la app</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>La protección no funciona · 0 de %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Sin claves API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>No hay límites configurados</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>El interruptor de protección está apagado</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>La protección está activada</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Protección parcial · %1 de %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>La protección no funciona — error</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Posiciones abiertas</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Órdenes activas</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Qué hizo la protección</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Precio</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>PnL</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>Largo</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>Corto</translation>
    </message>
    <message id="sideBuy">
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Venta</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>ejecutada</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>mercado</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Por encima del límite de entrada</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Por encima del límite de entrada de %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Solo reducir</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>la protección nunca toca estas órdenes, solo reducen el riesgo</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>No hay posiciones abiertas</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Las posiciones aparecen aquí en cuanto entras al mercado</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>No hay órdenes activas</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Aquí aparecen las órdenes que aún no se han ejecutado</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Aún no hay eventos</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Aquí aparece cada acción: posición reducida, orden reducida o cancelada</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Las claves API ahora apuntan a otra cuenta — se borró el historial anterior</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Los datos están desactualizados — sin actualizar desde hace %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Última actualización: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Por encima del límite</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Por encima del límite — recortando</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Actualizado %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Aún sin actualizar</translation>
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
        <translation>más de una hora</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Error: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Ajustes</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Apariencia</translation>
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
        <translation>Claro</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Oscuro</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Idioma de la interfaz</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Igual que el sistema</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>automática</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Traducción automática, no revisada por un hablante nativo. El inglés y el ruso están escritos a mano.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Iniciar al iniciar sesión</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>La protección está activa antes de que abras el terminal</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>No disponible en este sistema — faltan permisos. Añade la app al inicio manualmente.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Minimizar a la bandeja</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Cerrar oculta la ventana — la protección sigue funcionando</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n día sin infracciones</numerusform>
            <numerusform>%n días sin infracciones</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>La racha se rompió hoy</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Racha en pausa</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>La protección no está funcionando ahora, así que los días no se cuentan. Tus días acumulados se conservan y el conteo continúa cuando vuelva la protección.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Mejor racha — %n día</numerusform>
            <numerusform>Mejor racha — %n días</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n día</numerusform>
            <numerusform>%n días</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Primer día bajo protección. El límite está puesto y el tope funciona.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Tres días seguidos sin infracciones. Eso ya no es casualidad.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Una semana entera sin una sola infracción. El hábito ha empezado.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Dos semanas. El tamaño de entrada ya no depende del estado de ánimo.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Tres semanas seguidas. Es más o menos lo que tarda un hábito en dejar de costar esfuerzo.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Un mes sin infracciones. Mira tu límite — quizá sea hora de dejarlo en paz en lugar de subirlo.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Dos meses. El limitador apenas interviene ya — el trabajo es tuyo, no suyo.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Cien días. Eso es más de lo que dura la mayoría de los sistemas de trading.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Medio año sin infracciones. El mercado cambió de humor varias veces; tú no.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Un año sin infracciones. Nadie cuenta historias sobre rachas así, porque no hay nada que contar.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Ayer hubo una infracción, hoy está limpio. La cuenta empieza de nuevo.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Un día sin infracciones. Ese es todo el trabajo — haz lo mismo mañana.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>La racha se reinició, el hábito no. Los hábitos se cuentan en regresos, no en días.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Volviste a la mesa con un límite puesto. Esa es la diferencia entre un tropiezo y una ruina.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>El primer día después de una infracción es el caro. A partir de aquí sale más barato.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Ayer ya está contado. Hoy cuenta por sí solo.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>El límite aguanta. Nada que hacer — ese es el resultado.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Ni una sola intervención. Entraste con el tamaño que habías elegido de antemano.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Un día tranquilo vale más que uno con suerte. La suerte no se repite a propósito.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>La racha crece exactamente mientras no hagas nada de más.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Hoy no hizo falta el limitador. Así debería ser casi siempre.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>El tamaño de entrada está bajo control. Es lo único que lo está de verdad.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Operas con tus propias reglas, no con el humor del mercado.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Otro día en que no hubo que poner a prueba el tope.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>La disciplina parece aburrida. Aburrido es bueno.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>No pasó nada. La mejor noticia que puede traer un día de trading.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Cierra el terminal quince minutos. Sin autopsia, sin análisis — simplemente aléjate de la pantalla.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Sal a caminar sin el teléfono. Veinte minutos a pie te devuelven la aritmética.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>No subas el límite hoy. Justo después de una infracción, no es el buen juicio el que quiere un tope más alto.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Escribe qué pasó en el minuto antes de entrar. No en el gráfico — dentro de ti.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Bebe agua y come algo. El hambre y la deshidratación reducen tu horizonte a una sola vela.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Mira el tamaño de entrada que fijaste hace una semana. Ese número lo eligió una persona tranquila.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Una infracción es un dato, no un veredicto. El limitador existe para que derrumbarse te cueste menos.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>No intentes recuperarlo hoy. Operar por venganza es la misma entrada, solo que más grande.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Cuenta las horas que dormiste. Menos de seis, y el día de trading se acabó.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Di en voz alta cuánto estás dispuesto a perder hoy. En voz alta — en silencio, la cifra se desliza.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Lleva el teléfono a otra habitación durante una hora. No lo apagues — llévatelo lejos.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Si es la tercera infracción esta semana, el problema no es el mercado. Baja el límite a un tamaño que no vayas a echar de menos.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>La versión %1 está disponible</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Novedades</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>La app se cerrará durante la actualización</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Mientras instalas la nueva versión la app no funciona: los límites no se comprueban y las posiciones no se reducen. Elige un momento en que eso sea aceptable.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Ahora mismo tienes %n posición abierta.</numerusform>
            <numerusform>Ahora mismo tienes %n posiciones abiertas.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Abrir la página de descarga</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Es posible que esta versión no te proteja</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>La versión %1 tiene un defecto conocido: los límites pueden no activarse aunque la app parezca estar bien. Actualiza antes de abrir nuevas posiciones.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>No se pueden guardar los cambios: %1. Se perderán al salir del programa.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>no se pudo leer el archivo de ajustes al iniciar</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>no se puede crear la carpeta de datos</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>la carpeta de datos está protegida contra escritura</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>el disco está lleno</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>no se puede escribir el archivo de ajustes</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>La orden %1 por %2 supera el límite de entrada %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>La orden %1 por %2 elevaría la posición a %3 con un límite de posición de %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>La orden %1 por %2 elevaría la posición, tras el recorte, a %3 con un límite de posición de %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>La orden %1 por %2 abriría una posición por encima del límite de posición %3</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>reduzco la orden a %1 (%2 en lugar de %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>cancelo la orden (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>el tamaño permitido es menor que el lote mínimo %1, cancelo la orden (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>ya se ejecutó %1 y no se puede reducir, cancelo el resto sin ejecutar (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>La posición %1 de %2 supera el límite de posición %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>La posición %1 de %2 supera el límite de posición %3 (la entrada también supera el límite de entrada %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>La entrada en %1 de %2 supera el límite de entrada %3, no dio tiempo a interceptar la orden de mercado</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>La entrada en %1 de %2 supera el límite de entrada %3 (la posición también supera el límite de posición %4), no dio tiempo a interceptar la orden de mercado</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>reduzco en %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>reduzco en %1 (%2, el lote mínimo)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>el resto quedaría por debajo del lote mínimo %1, cierro toda la posición por %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Posición %1: no se conoce ni su valor ni el precio — se omite</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>La posición %1 de %2 está dentro de la tolerancia del %3 respecto al límite %4 — no se toca</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>La entrada en %1 de %2 está dentro de la tolerancia del %3 respecto al límite de entrada %4 — no se toca</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>No hay reglas de negociación para %1 (paso de lote y tamaño mínimo) — se omite la reducción para no enviar una orden que el exchange rechazaría</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>La orden %1 en %2 reduce la posición — no se toca</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Orden %1 en %2: precio desconocido (orden de mercado sin posición y sin último precio) — se omite</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>La orden %1 en %2 por %3 está dentro de la tolerancia del %4 respecto al límite — no se toca</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>No hay reglas de negociación para %1 (paso de lote y tamaño mínimo) — se omite la orden %2</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — falló: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — se perdió la conexión, resultado desconocido, comprobando: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — la orden se ejecutó antes, a partir de aquí actúa el límite de posición</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Motor de límites: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Fallo de conexión: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Consulta al exchange: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Flujo de posiciones: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Flujo de órdenes: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Flujo de estado: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Un límite guardado no se lee como número: %1 — el límite no está vigente, vuelva a fijar los límites</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>No se pudieron guardar las claves: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Esta clave API es de solo lectura: con ella la protección no podría cancelar órdenes ni reducir posiciones. Cree una clave con acceso de lectura y escritura y los permisos Órdenes y Posiciones para contratos, y vuelva a probar la conexión.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>A la clave API le falta el permiso de contratos que la protección necesita: %1. Actívelo en los ajustes de la clave en el exchange y vuelva a probar la conexión.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Esta cuenta del exchange ya está protegida por la tarjeta «%1». Una cuenta del exchange tiene una sola tarjeta: use esa o introduzca las claves de otra cuenta.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>el exchange lo rechazó</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>error desconocido</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>el llavero del sistema no está disponible: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>El exchange no reconoce esta clave API: se eliminó o se creó en otro sitio del exchange. Compruebe el sitio elegido en la sección de claves API o vuelva a pegar la clave.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>El secreto no corresponde a la clave API. Vuelva a pegar el secreto tal como lo mostró el exchange al crear la clave.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>A la clave API le falta el permiso necesario: Órdenes y Posiciones para contratos. Actívelo en los ajustes de la clave en el exchange y vuelva a probar la conexión.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>La dirección IP de este equipo no está en la lista de permitidas de la clave. Añádala en los ajustes de la clave en el exchange o use una clave sin restricción de IP.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>La clave API ha caducado. Cree una clave nueva en el exchange e introdúzcala en la sección de claves API.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>El reloj del equipo no está sincronizado con el exchange; sincronizando y reintentando. Si se repite, active la hora automática en los ajustes del sistema.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Se alcanzó el límite de solicitudes del exchange; se reintentará en breve. No hay que hacer nada salvo que se repita constantemente.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>el exchange lo rechazó: %1 (código %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>El sitio del exchange rechaza las conexiones desde esta dirección (HTTP 403). Elija otro sitio en la sección de claves API: aquel en el que se creó su cuenta.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>el exchange respondió HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>el exchange respondió HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>el exchange respondió con una redirección a %1 — no se siguió</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — compruebe la clave API y sus permisos</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>no hay clave API configurada</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>la conexión con el exchange está cerrada</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>sin respuesta en %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>la respuesta del exchange supera %1 MiB</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>respuesta del exchange dañada: anidamiento de más de %1 niveles</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>respuesta del exchange dañada</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>la lista no cupo en %1 páginas — la instantánea puede estar incompleta</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>la comprobación de las claves no pasó</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>cambio de la orden rechazado: el tamaño nuevo no es menor que el actual</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>inicio de sesión en el flujo rechazado: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>suscripción al flujo rechazada: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>flujo: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>no se pudo conectar en %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>el exchange cerró la conexión</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>el inicio de sesión en el flujo no obtuvo respuesta</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>el exchange no responde</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Salir</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 de %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Exportar registro…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Exportar el registro como CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>No se pudo escribir el registro en %1: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Guardar en el archivo</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Sin conexión con el exchange, la protección no funciona: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>La conexión con el exchange ha vuelto, la protección funciona de nuevo; estuvo caída %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 en %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Posición reducida en %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Orden reducida o cancelada en %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%1 órdenes reducidas o canceladas en %2</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Resultado desconocido en %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>La protección se detuvo en %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>La protección volvió en %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Clave API rechazada en %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Avisarme cuando actúe la protección</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Un aviso de escritorio cuando se reduce una posición, se modifica una orden o se detiene la protección, mientras la ventana no esté al frente</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Hoy %1: se alcanzó el límite de pérdida diaria de %2 — restringida hasta %3: solo cierres, las nuevas entradas se cancelan</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Pausa tomada — restringida hasta %1: solo cierres, las nuevas entradas se cancelan</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Hoy %1: se alcanzó el límite de pérdida diaria de %2 — la restricción dura ahora hasta %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Pausa alargada — restringida hasta %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Un nuevo día — terminó la restricción por pérdida diaria, vuelven a permitirse entradas</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>La pausa terminó — vuelven a permitirse entradas</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Cerrado con la restricción vigente hasta %1 — seguirá en el próximo inicio</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Restringida hasta el cambio de día — orden de entrada %1 en %2 cancelada (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Restringida hasta el cambio de día — %1 creció a %2 (antes %3), reduzco %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Hoy %1: %2 del límite de pérdida diaria de %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Un nuevo día — se aplican los límites más holgados que esperaban</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Límite de pérdida diaria</translation>
    </message>
</context>
</TS>
