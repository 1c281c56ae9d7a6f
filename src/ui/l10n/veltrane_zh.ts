<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>添加账户</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>账户操作</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>卡片名称</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>移除账户</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>已保存的 API 密钥和限额&#x200b;会随卡片&#x200b;一起删除，该账户的保护也将停止工作。交易所上的&#x200b;未平仓位&#x200b;不受影响。</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>移除“%1”？</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>重命名卡片</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n 个账户</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>还没有账户</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>添加交易所以开启保护</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>返回账户列表</translation>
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
        <translation>权益</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>没有账户</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>保持良好</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API 密钥</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API 公钥</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API 私钥</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>模拟账户</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>测试连接</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>移除密钥</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>已配置 ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>未配置</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>失败 ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>密钥保存在系统保险库（%1）中，绝不会写入设置文件或日志。</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>交易所站点</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>密钥只能在&#x200b;创建它们的&#x200b;站点上使用。模拟账户始终使用模拟服务。</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>全球</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>全球（备用地址）</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>荷兰</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>土耳其</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>哈萨克斯坦</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>格鲁吉亚</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>阿联酋</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>印度尼西亚</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>其他地址</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>REST 地址</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>推送地址（WebSocket）</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>使用这些地址</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>请输入完整地址，例如 https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>请使用 https:// —— 未加密的 http:// 仅允许用于本机（localhost、127.0.0.1）。</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>请输入完整地址，例如 wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>请使用 wss:// —— 未加密的 ws:// 仅允许用于本机（localhost、127.0.0.1）。</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>正在使用：%1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>请先更正上方的其他地址，或从列表中选择站点，再测试连接。</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>保护</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>最大仓位价值</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>每个交易对的仓位总价值上限</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>最大单次入场价值</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>单次入场（订单）的价值上限</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>限额已生效</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>留空 — 限额关闭</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>/ %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>占限额</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>占 %2 USDT 限额的 %1</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>最接近限额的仓位</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>仅适用于 USDT 永续合约。现货、反向合约和期权&#x200b;对本应用&#x200b;不可见，也不受限制。</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>限额约束的是&#x200b;包含杠杆在内的&#x200b;整个仓位价值&#x200b;——与交易所“价值”列中的数字相同。20 倍杠杆下 %1 的限额相当于你自有资金 %2。</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>更改尚未应用</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>保护仍按之前的数值运行。请点击“应用”。</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>未应用</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>新限额将削减未平仓位</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>将以市价削减 %n 个仓位，合计约 %1 USDT。</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>部分仓位&#x200b;将以市价平仓&#x200b;——亏损将被实现。数字为近似值：引擎会按&#x200b;手数步长取整&#x200b;计算精确数量。</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>新的上限将修改挂单</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>削减 %n 个仓位</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>修改 %n 个订单</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>多头：按市价削减约 %1 USDT（%2）</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>空头：按市价削减约 %1 USDT（%2）</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>买单 %1：将被撤销</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>卖单 %1：将被撤销</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>买单 %1：将缩减至 %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>卖单 %1：将缩减至 %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>最小上限为 0.01 USDT。</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>低于 1 USDT 时没有任何订单&#x200b;能满足此上限：每笔新开仓都会被撤销。</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>此上限会阻止所有开仓</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>低于 1 USDT 的上限容不下任何订单：在你调高之前，每笔新开仓都会被撤销。</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>此上限容不下任何订单：你的品种允许的最小订单约为 %1 USDT。在你调高之前，每笔新开仓都会被撤销。</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>仍然应用</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>保护需要 API 密钥才能工作</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>不检查限额，也不减少仓位。</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>输入 API 密钥</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>保护正在工作</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>正在连接…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>未连接到交易所</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>连接错误</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>保护可能失效 — 此版本已不受支持</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>已连接 — 正在等待交易所的首次响应</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>保护看不到账户 — 交易所没有更新</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>保护正在工作 · 限制结束前只能平仓</translation>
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
        <translation>限制至 %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>已限制 · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n 个账户受限</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>当日亏损已达到每日亏损限额。限制结束前，开仓或加仓的订单会被取消；平仓、止盈和止损订单保留。</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>你正在休息。休息结束前，开仓或加仓的订单会被取消；平仓、止盈和止损订单保留。</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 小时 %2 分钟</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>不到 1 分钟</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>每日亏损限额</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>当日（自 00:00 UTC 起）亏损达到此金额后，在日切前只能平仓</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>今日盈亏与每日亏损限额</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>今日 %1 / %2 · %3 · 截至 %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>今日 —，自 %1 起未知</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>今日 —，尚未测量</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>日切后生效；在此之前为 %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>关闭</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>限制期间，更严格的值立即生效；更宽松的值要等限制结束后的日切。</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>休息一下</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>暂停交易</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>休息结束前，任何开仓或加仓的订单都会被取消；平仓、止盈和止损订单保留。在此期间限额只能收紧，密钥和账户也无法删除。</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 小时</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 小时</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>直到日切，%1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>此操作无法撤销：休息将持续到结束。</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>开始休息</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1：当日亏损接近限额</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1：只能平仓</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1：限制已结束</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>没有 API 密钥</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>交易所拒绝了 API 密钥</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>连接错误</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>未连接到交易所</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>交易所尚未响应</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>交易所没有更新</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>保护已关闭</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>未生效 — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>可能不会触发 — 此版本已不受支持</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>无法看到仓位 — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>无法看到订单 — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>最后更新于 %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>保护可能不可靠 — 请更新应用</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>保护未在工作 · 0 / %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>没有 API 密钥</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>未设置限额</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>保护开关已关闭</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>保护已开启</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>部分保护 · %1 / %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>保护未工作 — 出错</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>未平仓位</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>活动订单</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>保护执行的操作</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>交易对</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>数量</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>价格</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>价值</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>盈亏</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>多</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>空</translation>
    </message>
    <message id="sideBuy">
        <source>Buy</source>
        <translation>买入</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>卖出</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>已成交</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>市价</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>超出入场限额</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>超出入场限额 %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>只减仓</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>保护从不触碰这些订单，它们只会降低风险</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>没有未平仓位</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>一旦入场，仓位就会显示在这里</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>没有活动订单</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>尚未成交的订单会显示在这里</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>还没有事件</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>每个操作都会显示在这里：仓位已减少、订单已缩减或撤销</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API 密钥现在指向另一个账户 — 之前的历史已清除</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>数据已过时 — %1未更新</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>上次更新：%1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>超出限额</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>超出限额 — 正在削减</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>更新于 %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>尚未更新</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 分钟</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>超过一小时</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>错误：%1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>外观</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>主题</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>浅色</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>深色</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>界面语言</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>与系统相同</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>机器翻译</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>机器翻译，未经母语人士审校。英文和俄文为人工撰写。</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>系统</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>登录时启动</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>在你打开交易终端之前，保护就已开启</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>此系统不可用 — 缺少权限。请手动将应用&#x200b;添加到&#x200b;开机启动项。</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>最小化到托盘</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>关闭时仅隐藏窗口 — 保护继续运行</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>连续 %n 天无违规</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>连续纪录今天中断了</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>连续纪录已暂停</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>保护目前未运行，因此不计天数。你已取得的纪录会保留，保护恢复后继续累计。</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>最佳纪录 — %n 天</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n 天</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>受保护的第一天。限额已设定，上限正在起作用。</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>连续三天无违规。这已经不是偶然了。</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>整整一周没有一次违规。习惯已经开始形成。</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>两周了。入场规模不再取决于心情。</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>连续三周。一个习惯&#x200b;大约需要这么久&#x200b;才不再费力。</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>一个月无违规。看看你的限额&#x200b;——也许是时候&#x200b;让它保持不变，而不是调高它。</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>两个月。限制器&#x200b;几乎不再介入&#x200b;——功劳是你的，不是它的。</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>一百天。这比大多数&#x200b;交易系统的寿命&#x200b;还长。</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>半年无违规。市场几次改变了情绪，你没有。</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>一年无违规。没人会讲&#x200b;这样的&#x200b;连续纪录的故事，因为没什么可讲的。</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>昨天有违规，今天很干净。重新开始计数。</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>一天无违规。这就是全部的功课&#x200b;——明天照做。</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>连续纪录清零了，习惯没有。习惯以回归来计，而不是以天数。</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>你带着设好的限额&#x200b;回到了交易桌前。这就是&#x200b;失误和爆仓&#x200b;之间的区别。</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>违规后的第一天代价最高。从这里开始会越来越轻松。</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>昨天已经计算过了。今天单独计算。</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>限额守住了。无需做任何事——这就是结果。</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>没有一次干预。你按事先选定的规模入场。</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>平静的一天胜过幸运的一天。运气无法刻意重复。</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>只要你不做多余的事，连续纪录就会一直增长。</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>今天没用上限制器。大多数时候本就应该如此。</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>入场规模在掌控之中。这是唯一真正能掌控的东西。</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>你按自己的规则交易，而不是按市场的情绪。</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>又是不必考验上限的一天。</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>纪律看起来很无聊。无聊是好事。</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>什么都没发生。这是一个交易日&#x200b;能带来的&#x200b;最好消息。</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>关掉终端十五分钟。不复盘，不分析——只是离开屏幕。</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>不带手机去散散步。步行二十分钟&#x200b;能让你的&#x200b;算术能力回来。</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>今天不要调高限额。刚违规之后，想要更高上限的不是判断力。</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>写下入场前&#x200b;那一分钟&#x200b;发生了什么。不是图表上——是你内心里。</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>喝点水，吃点东西。饥饿和脱水&#x200b;会把你的视野&#x200b;缩小到一根K线。</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>看看你&#x200b;一周前设定的&#x200b;入场规模。那个数字&#x200b;是一个冷静的人&#x200b;选的。</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>违规是数据，不是判决。限制器的存在&#x200b;就是为了&#x200b;让失控的代价更小。</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>今天不要试图扳回来。报复性交易是同样的入场，只是更大。</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>数一数你睡了几个小时。不到六小时，今天的交易就结束了。</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>大声说出&#x200b;你今天&#x200b;愿意亏损多少。要说出声——默念的话，数字会悄悄变动。</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>把手机&#x200b;拿到另一个房间&#x200b;放一个小时。不要关机——拿远就好。</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>如果这是本周第三次违规，问题不在市场。把限额&#x200b;降到一个&#x200b;你不会在意的规模。</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>版本 %1 已发布</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>新功能</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>更新期间应用将关闭</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>安装新版本期间&#x200b;应用不会运行：不检查限额，也不减少仓位。请选择一个可以接受的时机。</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>你当前有 %n 个未平仓位。</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>打开下载页面</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>此版本可能无法保护你</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>版本 %1 存在已知缺陷：应用看似正常时&#x200b;限额可能不会触发。请在开新仓之前更新。</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>无法保存更改：%1。退出程序后，这些更改将会丢失。</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>启动时无法读取设置文件</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>无法创建数据文件夹</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>数据文件夹受写保护</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>磁盘已满</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>无法写入设置文件</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>订单 %1（%2）超过入场上限 %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>订单 %1（%2）将使仓位升至 %3，而仓位上限为 %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>订单 %1（%2）将使削减后的仓位升至 %3，仓位上限为 %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>订单 %1（%2）将开出超过仓位上限 %3 的仓位</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>将订单缩小至 %1（%2，原为 %3）</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>撤销订单（%1）</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>允许的数量低于最小手数 %1，撤销订单（%2）</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>已成交 %1，无法缩小，撤销未成交的剩余部分（%2）</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>仓位 %1（%2）超过仓位上限 %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>仓位 %1（%2）超过仓位上限 %3（入场也超过入场上限 %4）</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>%1 的入场（%2）超过入场上限 %3，市价单未能及时拦截</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>%1 的入场（%2）超过入场上限 %3（仓位也超过仓位上限 %4），市价单未能及时拦截</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>减仓 %1（%2）</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>减仓 %1（%2，最小手数）</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>剩余部分将低于最小手数 %1，全部平仓 %2（%3）</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>仓位 %1：价值和价格均未知 — 跳过</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>仓位 %1（%2）在上限 %4 的 %3 容差之内 — 不处理</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>%1 的入场（%2）在入场上限 %4 的 %3 容差之内 — 不处理</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>没有 %1 的交易规则（数量步长和最小数量）— 已跳过减仓，以免发送&#x200b;会被交易所拒绝的订单</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2 上的订单 %1 会减少仓位 — 不处理</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2 上的订单 %1：价格未知（无仓位且&#x200b;无最新价的市价单）— 跳过</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>%2 上的订单 %1（%3）在上限的 %4 容差之内 — 不处理</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>没有 %1 的交易规则（数量步长和最小数量）— 已跳过订单 %2</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — 失败：%2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — 连接中断，结果未知，正在核实：%2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — 订单已先成交，此后由仓位上限接管</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>限额引擎：%1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>连接失败：%1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>查询交易所：%1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>仓位数据流：%1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>订单数据流：%1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>状态数据流：%1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>已保存的上限&#x200b;无法读取为数字：%1 — 该上限未生效，请重新设置上限</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>无法保存密钥：%1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>此 API 密钥为只读：防护无法用它&#x200b;撤销订单&#x200b;或削减仓位。请创建&#x200b;具有读写权限&#x200b;并开启合约“订单”和“持仓”权限的密钥，然后再次测试连接。</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>API 密钥缺少&#x200b;防护所需的&#x200b;合约权限：%1。请在交易所的&#x200b;密钥设置中开启，然后再次测试连接。</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>此交易所账户已由卡片“%1”守护。一个交易所账户&#x200b;只对应一张卡片：请使用那张卡片，或输入另一个账户的密钥。</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>交易所拒绝</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>未知错误</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>系统密钥库不可用：%1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>交易所不认识此 API 密钥：它已被删除，或是在交易所的&#x200b;其他站点上&#x200b;创建的。请检查 API 密钥部分中选择的站点，或重新粘贴密钥。</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>API 私钥与 API 公钥不匹配。请重新粘贴私钥，与创建密钥时&#x200b;交易所显示的&#x200b;完全一致。</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>API 密钥缺少所需权限：合约的“订单和仓位”。请在交易所的&#x200b;密钥设置中开启该权限，然后再次测试连接。</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>此电脑的 IP 地址不在该密钥的白名单中。请在交易所的&#x200b;密钥设置中添加，或使用不限制 IP 的密钥。</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>API 密钥已过期。请在交易所创建新密钥，并在 API 密钥部分中填写。</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>电脑时钟与交易所不同步；正在重新同步并重试。如果反复出现，请在系统设置中&#x200b;开启自动设置时间。</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>已达到交易所的&#x200b;请求频率上限；稍后将重试。除非持续出现，否则无需任何操作。</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>交易所拒绝：%1（代码 %2）</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>交易所站点&#x200b;拒绝来自此地址的连接（HTTP 403）。请在 API 密钥部分中选择其他站点：即创建您账户的那个站点。</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>交易所返回 HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>交易所返回 HTTP %1：%2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>交易所返回重定向到 %1 — 未跟随</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — 请检查 API 密钥及其权限</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>未设置 API 密钥</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>与交易所的连接已关闭</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 内无响应</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>交易所的响应大于 %1 兆字节</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>交易所响应损坏：嵌套深度超过 %1</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>交易所响应损坏</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>列表超出 %1 页 — 快照可能不完整</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>密钥检查未通过</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>修改订单被拒绝：新数量不小于当前数量</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>数据流登录被拒绝：%1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>数据流订阅被拒绝：%1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>数据流：%1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 内未能连接</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>交易所关闭了连接</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>数据流登录无响应</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>交易所无响应</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>显示</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>退出</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 / 共 %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>导出日志…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>将日志导出为 CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>无法将日志写入 %1：%2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>保存到文件</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>与交易所失去连接，保护未生效：%1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>已恢复与交易所的连接，保护重新生效；中断 %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>%2 内 ×%1</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：仓位已削减</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：订单已缩小或撤销</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%2：%1 笔订单已缩小或撤销</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>%1：结果未知</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：保护已中断</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：保护已恢复</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：API 密钥被拒绝</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>保护动作时通知我</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>窗口不在前台时，仓位被削减、订单被修改&#x200b;或保护中断&#x200b;会弹出桌面通知</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>今日 %1：已达到每日亏损限额 %2 —— 限制至 %3：仅可平仓，新开仓订单将被撤销</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>已暂停交易 —— 限制至 %1：仅可平仓，新开仓订单将被撤销</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>今日 %1：已达到每日亏损限额 %2 —— 限制延长至 %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>暂停已延长 —— 限制至 %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>新的一天 —— 每日亏损限制已解除，可以重新开仓</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>暂停已结束 —— 可以重新开仓</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>在限制期间（至 %1）关闭了程序 —— 下次启动时限制继续</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>限制至日切 —— 撤销 %2 的开仓订单 %1（%3）</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>限制至日切 —— %1 增至 %2（原为 %3），减仓 %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>今日 %1：已用每日亏损限额 %3 的 %2</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>新的一天 —— 等待中的放宽限额已生效</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>每日亏损限额</translation>
    </message>
</context>
</TS>
