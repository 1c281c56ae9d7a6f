<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Adicionar conta</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Ações da conta</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Nome da conta</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Remover conta</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>As chaves de API e os limites salvos são removidos junto com a conta no app, e a proteção desta conta deixa de funcionar. As posições abertas na corretora não são tocadas.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>Remover “%1”?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Renomear a conta</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n conta</numerusform>
            <numerusform>%n contas</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Nenhuma conta ainda</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Adicione uma corretora para ativar a proteção</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Voltar às contas</translation>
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
        <translation>Patrimônio</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Nenhuma conta</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>No rumo certo</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Chaves de API</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Chave de API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Segredo de API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Conta demo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Testar conexão</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Remover chaves</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Configurado ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Não configurado</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Falhou ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>As chaves ficam no cofre do sistema (%1) e nunca vão para arquivos de configuração ou logs.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Site da corretora</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>As chaves só funcionam no site em que foram criadas. Contas demo sempre usam o serviço demo.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Internacional</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Internacional, endereço alternativo</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Países Baixos</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Turquia</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Cazaquistão</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Geórgia</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Emirados Árabes Unidos</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Indonésia</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Outro endereço</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>Endereço REST</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Endereço do fluxo (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Usar estes endereços</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Digite o endereço completo, por exemplo https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Use https:// — http:// sem criptografia só é permitido para este computador (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Digite o endereço completo, por exemplo wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Use wss:// — ws:// sem criptografia só é permitido para este computador (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>Em uso: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Corrija o outro endereço acima ou escolha um site da lista para testar a conexão.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Proteção</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Valor máximo da posição</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Teto do valor total da posição por símbolo</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Valor máximo de entrada</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Teto do valor de uma única entrada (ordem)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Limite ativo</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Vazio — limite desligado</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>de %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>do limite</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 do limite de %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Posição mais próxima do limite</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Vale apenas para perpétuos em USDT. Spot, contratos inversos e opções são invisíveis para o app e não são limitados.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>O limite restringe todo o valor da posição, alavancagem incluída — o mesmo número da coluna “Valor” na corretora. Um limite de %1 a 20x equivale a %2 do seu próprio dinheiro.</translation>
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
        <translation>As alterações não foram aplicadas</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>A proteção ainda funciona com os valores anteriores. Pressione “Aplicar”.</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Não aplicado</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>O novo limite vai cortar posições abertas</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Vai cortar %n posição a mercado em cerca de %1 USDT.</numerusform>
            <numerusform>Vai cortar %n posições a mercado em cerca de %1 USDT.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Parte do volume fecha a mercado — o prejuízo é realizado. Os números são aproximados: o motor calcula o tamanho exato com arredondamento pelo passo do lote.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Os novos limites vão alterar ordens abertas</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Cortar %n posição</numerusform>
            <numerusform>Cortar %n posições</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Alterar %n ordem</numerusform>
            <numerusform>Alterar %n ordens</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Comprado: corte a mercado de cerca de %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Vendido: corte a mercado de cerca de %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ordem de compra de %1: cancelada</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Ordem de venda de %1: cancelada</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ordem de compra de %1: reduzida para %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Ordem de venda de %1: reduzida para %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>O limite mínimo é 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>Abaixo de 1 USDT nenhuma ordem cabe neste limite: cada nova entrada seria cancelada.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Este limite bloqueia qualquer entrada</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Um limite abaixo de 1 USDT não deixa espaço para nenhuma ordem: cada nova entrada será cancelada até você aumentá-lo.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Nenhuma ordem cabe neste limite: a menor ordem que seus instrumentos permitem é de cerca de %1 USDT. Cada nova entrada será cancelada até você aumentá-lo.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Aplicar mesmo assim</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>A proteção precisa de chaves de API para funcionar</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Os limites não são verificados e as posições não são reduzidas.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Inserir chaves de API</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>A proteção está funcionando</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Sem conexão com a corretora</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Erro de conexão</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>A proteção pode não funcionar — esta versão não é mais suportada</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Conectado — aguardando a primeira resposta da corretora</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>A proteção não enxerga a conta — sem atualizações da corretora</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>A proteção está ativa · só fechamentos até o fim da restrição</translation>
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
        <translation>Restrita até %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Restrita · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n conta restrita</numerusform>
            <numerusform>%n contas restritas</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>A perda do dia atingiu o limite de perda diária. Até o fim da restrição, ordens que abrem ou aumentam uma posição são canceladas; fechamentos, take-profit e stop-loss permanecem.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Você está fazendo uma pausa. Até ela terminar, ordens que abrem ou aumentam uma posição são canceladas; fechamentos, take-profit e stop-loss permanecem.</translation>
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
        <translation>Limite de perda diária</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Se a perda do dia (desde 00:00 UTC) chegar a este valor, só fechamentos até o dia reiniciar</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Resultado do dia frente ao limite de perda diária</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Hoje %1 / %2 · %3 · às %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Hoje —, desconhecido desde %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Hoje —, ainda não medido</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Vale após o reinício do dia; até lá, %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>desativado</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Durante a restrição, valores mais rígidos valem já; os mais flexíveis esperam o reinício do dia seguinte a ela.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Fazer uma pausa</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Pausa nas negociações</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Até o fim da pausa, toda ordem que abre ou aumenta uma posição é cancelada; fechamentos, take-profit e stop-loss permanecem. Enquanto isso, os limites só podem ficar mais rígidos e as chaves e a conta não podem ser removidas.</translation>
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
        <translation>Até o dia reiniciar, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>Isto não pode ser desfeito: a pausa dura até o fim.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Começar a pausa</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>A perda do dia se aproxima do limite em %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Só fechamentos em %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Restrição encerrada em %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>sem chaves de API</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>a corretora recusou a chave de API</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>erro de conexão</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>sem conexão com a corretora</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>a corretora ainda não respondeu</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>sem atualizações da corretora</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>a proteção está desligada</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Não aplicado — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Pode não agir — esta versão não é mais suportada</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Posições não visíveis — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Ordens não visíveis — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>visto por último às %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>A proteção pode não ser confiável — atualize o app</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>A proteção não está funcionando · 0 de %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Sem chaves de API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Nenhum limite definido</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>O interruptor de proteção está desligado</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>A proteção está ligada</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Proteção parcial · %1 de %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>A proteção não está funcionando — erro</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Posições abertas</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Ordens ativas</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>O que a proteção fez</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Símbolo</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Preço</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Valor</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>L/P</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>Comprado</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>Vendido</translation>
    </message>
    <message id="sideBuy">
        <source>Buy</source>
        <translation>Compra</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Venda</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>executada</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>mercado</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Acima do limite de entrada</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Acima do limite de entrada de %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Apenas reduzir</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>a proteção nunca mexe nessas ordens, elas só reduzem o risco</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Nenhuma posição aberta</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>As posições aparecem aqui assim que você entra no mercado</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Nenhuma ordem ativa</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>As ordens que ainda não foram executadas aparecem aqui</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Nenhum evento ainda</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Cada ação aparece aqui: posição reduzida, ordem diminuída ou cancelada</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>As chaves de API agora apontam para outra conta — o histórico anterior foi apagado</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Os dados estão desatualizados — sem atualização há %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Última atualização: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Acima do limite</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Acima do limite — cortando</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Atualizado %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Ainda sem atualização</translation>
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
        <translation>mais de uma hora</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Erro: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Tentar novamente</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Aparência</translation>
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
        <translation>Escuro</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Idioma da interface</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Igual ao sistema</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>automática</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Tradução automática, não revisada por um falante nativo. Inglês e russo são escritos à mão.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Sistema</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Iniciar ao entrar no sistema</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>A proteção está ligada antes de você abrir o terminal</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Indisponível neste sistema — faltam permissões. Adicione o app à inicialização manualmente.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Minimizar para a bandeja</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Fechar esconde a janela — a proteção continua funcionando</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n dia sem violação</numerusform>
            <numerusform>%n dias sem violação</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>A sequência foi quebrada hoje</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Sequência em pausa</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>A proteção não está funcionando agora, então os dias não estão sendo contados. O que você conquistou fica guardado e continua quando a proteção voltar.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Melhor sequência — %n dia</numerusform>
            <numerusform>Melhor sequência — %n dias</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n dia</numerusform>
            <numerusform>%n dias</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Primeiro dia sob proteção. O limite está definido e o teto funciona.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Três dias seguidos sem violação. Isso já não é acaso.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Uma semana inteira sem uma única violação. O hábito começou.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Duas semanas. O tamanho da entrada deixou de ser uma questão de humor.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Três semanas seguidas. É mais ou menos o tempo que leva para um hábito deixar de exigir esforço.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Um mês sem violação. Olhe para o seu limite — talvez seja hora de deixá-lo quieto em vez de aumentá-lo.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Dois meses. O limitador quase não intervém mais — o trabalho é seu, não dele.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Cem dias. Isso é mais do que a maioria dos sistemas de trading dura.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Meio ano sem violação. O mercado mudou de humor várias vezes; você não.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Um ano sem violação. Ninguém conta histórias sobre sequências assim, porque não há nada para contar.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Ontem houve uma violação, hoje está limpo. A contagem recomeça.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Um dia sem violação. Esse é todo o trabalho — faça o mesmo amanhã.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>A sequência zerou, o hábito não. Hábitos se contam em retornos, não em dias.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Você voltou à mesa com um limite no lugar. Essa é a diferença entre um tropeço e uma quebra.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>O primeiro dia depois de uma violação é o caro. Daqui em diante fica mais barato.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Ontem já está contado. Hoje conta por si só.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>O limite está segurando. Nada a fazer — esse é o resultado.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Nenhuma intervenção. Você entrou com o tamanho que tinha escolhido antes.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Um dia calmo vale mais que um dia de sorte. Sorte não se repete de propósito.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>A sequência cresce exatamente enquanto você não faz nada a mais.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>O limitador não foi necessário hoje. É assim que deve ser na maior parte do tempo.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>O tamanho da entrada está sob controle. É a única coisa que algum dia está.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Você opera pelas suas próprias regras, não pelo humor do mercado.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Mais um dia em que o teto não precisou ser testado.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Disciplina parece chata. Chato é bom.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Nada aconteceu. A melhor notícia que um dia de trading pode trazer.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Feche o terminal por quinze minutos. Sem autópsia, sem análise — apenas se afaste da tela.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Faça uma caminhada sem o celular. Vinte minutos a pé trazem sua aritmética de volta.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Não aumente o limite hoje. Logo depois de uma violação, não é o bom senso que quer um teto mais alto.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Anote o que aconteceu no minuto antes da entrada. Não no gráfico — dentro de você.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Beba água e coma alguma coisa. Fome e desidratação encolhem seu horizonte a um único candle.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Olhe para o tamanho de entrada que você definiu há uma semana. Uma pessoa calma escolheu esse número.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Uma violação é um dado, não um veredito. O limitador existe para que perder o controle custe menos.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Não tente recuperar hoje. Operar por vingança é a mesma entrada, só que maior.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Conte as horas que você dormiu. Menos de seis, e o dia de trading acabou.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Diga em voz alta quanto você está disposto a perder hoje. Em voz alta — em silêncio, o número escorrega.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Leve o celular para outro cômodo por uma hora. Não desligue — leve embora.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Se esta é a terceira violação da semana, o problema não é o mercado. Reduza o limite a um tamanho do qual você não sentirá falta.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>A versão %1 está disponível</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Novidades</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>O app será fechado durante a atualização</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Enquanto você instala a nova versão, o app não está funcionando: os limites não são verificados e as posições não são reduzidas. Escolha um momento em que isso seja aceitável.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Você tem %n posição aberta agora.</numerusform>
            <numerusform>Você tem %n posições abertas agora.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Abrir a página de download</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Esta versão pode não proteger você</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>A versão %1 tem um defeito conhecido: os limites podem não disparar enquanto o app parece saudável. Atualize antes de abrir novas posições.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Não é possível salvar as alterações: %1. Elas serão perdidas ao sair do programa.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>não foi possível ler o arquivo de configurações ao iniciar</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>não é possível criar a pasta de dados</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>a pasta de dados está protegida contra gravação</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>o disco está cheio</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>não é possível gravar o arquivo de configurações</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>A ordem %1 de %2 está acima do limite de entrada %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>A ordem %1 de %2 elevaria a posição a %3 com um limite de posição de %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>A ordem %1 de %2 elevaria a posição, após o corte, para %3 com um limite de posição de %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>A ordem %1 de %2 abriria uma posição acima do limite de posição %3</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>reduzindo a ordem para %1 (%2 em vez de %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>cancelando a ordem (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>o tamanho permitido é menor que o lote mínimo %1, cancelando a ordem (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>%1 já executado e não pode ser reduzido, cancelando o restante não executado (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>A posição %1 de %2 está acima do limite de posição %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>A posição %1 de %2 está acima do limite de posição %3 (a entrada também está acima do limite de entrada %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>A entrada em %1 de %2 está acima do limite de entrada %3, não deu tempo de interceptar a ordem a mercado</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>A entrada em %1 de %2 está acima do limite de entrada %3 (a posição também está acima do limite de posição %4), não deu tempo de interceptar a ordem a mercado</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>reduzindo em %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>reduzindo em %1 (%2, o lote mínimo)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>o restante ficaria abaixo do lote mínimo %1, fechando a posição inteira por %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Posição %1: nem o valor nem o preço são conhecidos — ignorada</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>A posição %1 de %2 está dentro da tolerância de %3 do limite %4 — sem alteração</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>A entrada em %1 de %2 está dentro da tolerância de %3 do limite de entrada %4 — sem alteração</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Sem regras de negociação para %1 (passo de lote e tamanho mínimo) — redução ignorada para não enviar uma ordem que a corretora recusaria</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>A ordem %1 em %2 reduz a posição — sem alteração</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Ordem %1 em %2: preço desconhecido (ordem a mercado sem posição e sem último preço) — ignorada</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>A ordem %1 em %2 de %3 está dentro da tolerância de %4 do limite — sem alteração</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>Sem regras de negociação para %1 (passo de lote e tamanho mínimo) — ordem %2 ignorada</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — falhou: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — conexão perdida, resultado desconhecido, verificando: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — a ordem foi executada antes, daqui em diante vale o limite de posição</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Motor de limites: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Falha na conexão: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Consulta à corretora: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Fluxo de posições: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Fluxo de ordens: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Fluxo de status: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Um limite salvo não é um número válido: %1 — o limite não está valendo, defina os limites novamente</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Não foi possível salvar as chaves: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Esta chave de API é somente leitura: com ela a proteção não conseguiria cancelar ordens nem reduzir posições. Crie uma chave com acesso de leitura e escrita e as permissões Ordens e Posições para contratos e teste a conexão novamente.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>Falta à chave de API a permissão de contratos de que a proteção precisa: %1. Ative-a nas configurações da chave na corretora e teste a conexão novamente.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Esta conta da corretora já é protegida pelo cartão “%1”. Uma conta da corretora tem um só cartão: use esse ou insira as chaves de outra conta.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>a corretora recusou</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>erro desconhecido</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>o chaveiro do sistema não está disponível: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>A corretora não reconhece esta chave de API: ela foi excluída ou criada em outro site da corretora. Verifique o site escolhido na seção de chaves de API ou cole a chave novamente.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>O segredo não corresponde à chave de API. Cole o segredo novamente, exatamente como a corretora o mostrou ao criar a chave.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>Falta à chave de API a permissão necessária: Ordens e Posições para contratos. Ative-a nas configurações da chave na corretora e teste a conexão novamente.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>O endereço IP deste computador não está na lista de permitidos da chave. Adicione-o nas configurações da chave na corretora ou use uma chave sem restrição de IP.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>A chave de API expirou. Crie uma nova chave na corretora e insira-a na seção de chaves de API.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>O relógio do computador está dessincronizado da corretora; sincronizando e tentando de novo. Se isso se repetir, ative a hora automática nas configurações do sistema.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>O limite de requisições da corretora foi atingido; nova tentativa em instantes. Nada a fazer, a menos que isso se repita sempre.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>a corretora recusou: %1 (código %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>O site da corretora recusa conexões deste endereço (HTTP 403). Escolha outro site na seção de chaves de API: aquele em que sua conta foi criada.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>a corretora respondeu HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>a corretora respondeu HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>a corretora respondeu com um redirecionamento para %1 — não seguido</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — verifique a chave de API e suas permissões</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>nenhuma chave de API definida</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>a conexão com a corretora está fechada</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>sem resposta em %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>a resposta da corretora é maior que %1 MiB</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>resposta da corretora corrompida: aninhamento com mais de %1 níveis</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>resposta da corretora corrompida</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>a lista não coube em %1 páginas — o retrato pode estar incompleto</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>a verificação das chaves não passou</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>alteração da ordem recusada: o novo tamanho não é menor que o atual</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>login no fluxo recusado: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>assinatura do fluxo recusada: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>fluxo: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>não foi possível conectar em %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>a corretora fechou a conexão</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>o login no fluxo ficou sem resposta</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>a corretora não responde</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Mostrar</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Sair</translation>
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
        <translation>Exportar o registro como CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Não foi possível gravar o registro em %1: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Salvar no arquivo</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Sem ligação à corretora, a proteção não está a funcionar: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>A ligação à corretora voltou, a proteção funciona de novo; esteve em baixo %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 em %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Posição reduzida em %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Ordem reduzida ou cancelada em %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%1 ordens reduzidas ou canceladas em %2</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Resultado desconhecido em %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>A proteção parou em %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>A proteção voltou em %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Chave API recusada em %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Avisar-me quando a proteção agir</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Um aviso no ambiente de trabalho quando uma posição é reduzida, uma ordem é alterada ou a proteção para, enquanto a janela não estiver à frente</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Hoje %1: o limite de perda diária de %2 foi atingido — restrita até %3: só fechamentos, novas entradas são canceladas</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Pausa iniciada — restrita até %1: só fechamentos, novas entradas são canceladas</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Hoje %1: o limite de perda diária de %2 foi atingido — a restrição vale agora até %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Pausa prolongada — restrita até %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Um novo dia — a restrição por perda diária terminou, entradas permitidas de novo</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>A pausa terminou — entradas permitidas de novo</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Fechado com a restrição ativa até %1 — ela continua no próximo início</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Restrita até a virada do dia — ordem de entrada %1 em %2 cancelada (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Restrita até a virada do dia — %1 cresceu para %2 (antes %3), reduzindo %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Hoje %1: %2 do limite de perda diária de %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Um novo dia — os limites afrouxados que aguardavam foram aplicados</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Limite de perda diária</translation>
    </message>
</context>
</TS>
