<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>アカウントを追加</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>アカウントの操作</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>アカウント名</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>アカウントを削除</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>保存された API キーと上限はアプリ上のアカウントと一緒に削除され、このアカウントの保護は停止します。取引所の未決済ポジションはそのまま残ります。</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>「%1」を削除しますか？</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>名前を変更</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>アカウント名を変更</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n 件のアカウント</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>アカウントはまだありません</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>取引所を追加して保護をオンにしましょう</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>アカウント一覧に戻る</translation>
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
        <translation>純資産</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>アカウントなし</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>順調</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API キー</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API キー</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API シークレット</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>デモ口座</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>接続をテスト</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>キーを削除</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>設定済み ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>未設定</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>失敗 ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>キーはシステムの保管庫（%1）に保存され、設定ファイルやログに書き込まれることはありません。</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>取引所のサイト</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>キーは作成したサイトでのみ使えます。デモ口座は常にデモサービスに接続します。</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>グローバル</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>グローバル（予備アドレス）</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>オランダ</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>トルコ</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>カザフスタン</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>ジョージア</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>アラブ首長国連邦</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>インドネシア</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>その他のアドレス</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>REST アドレス</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>ストリームのアドレス（WebSocket）</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>このアドレスを使う</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>完全なアドレスを入力してください（例: https://api.example.com）</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>https:// を使ってください。暗号化されない http:// はこのコンピューター（localhost、127.0.0.1）にのみ使えます。</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>完全なアドレスを入力してください（例: wss://stream.example.com）</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>wss:// を使ってください。暗号化されない ws:// はこのコンピューター（localhost、127.0.0.1）にのみ使えます。</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>使用中：%1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>接続をテストするには、上のその他のアドレスを修正するか、一覧からサイトを選んでください。</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>保護</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>最大ポジション価値</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>シンボルごとのポジション総額の上限</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>最大エントリー価値</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>1 回のエントリー（注文）の価値の上限</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>上限は有効</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>空欄 — 上限はオフ</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>/ %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>上限に対して</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>上限 %2 USDT の %1</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>上限に最も近いポジション</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>USDT 無期限契約にのみ適用されます。現物、インバース契約、オプションはアプリから見えず、制限されません。</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>上限はレバレッジを含むポジション価値全体にかかります — 取引所の「価値」列と同じ数字です。20 倍で %1 の上限は、自己資金 %2 に相当します。</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>適用</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>破棄</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>変更は適用されていません</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>保護は引き続き以前の値で動作しています。「適用」を押してください。</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>未適用</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>新しい上限により未決済ポジションが削減されます</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>%n 件のポジションを成行で約 %1 USDT 削減します。</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>数量の一部が成行で決済され、損失が確定します。数値は概算です。正確な数量はエンジンがロット単位で丸めて計算します。</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>新しい上限により未約定の注文が変更されます</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n 件のポジションを削減</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n 件の注文を変更</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>ロング：成行で約 %1 USDT 削減（%2）</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>ショート：成行で約 %1 USDT 削減（%2）</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>買い注文 %1：取り消し</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>売り注文 %1：取り消し</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>買い注文 %1：%2 に縮小</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>売り注文 %1：%2 に縮小</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>上限の最小値は 0.01 USDT です。</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>1 USDT 未満では、この上限に収まる注文はありません。新規エントリーはすべて取り消されます。</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>この上限ではすべてのエントリーが止まります</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>1 USDT 未満の上限ではどの注文も入りません。上限を上げるまで、新規エントリーはすべて取り消されます。</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>この上限に収まる注文はありません。銘柄の最小注文は約 %1 USDT です。上限を上げるまで、新規エントリーはすべて取り消されます。</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>それでも適用</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>保護を動作させるには API キーが必要です</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>上限はチェックされず、ポジションも削減されません。</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API キーを入力</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>保護は動作中</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>接続中…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>取引所に接続されていません</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>接続エラー</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>保護が機能しない可能性があります — このバージョンはサポート対象外です</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>接続済み — 取引所からの最初の応答を待っています</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>保護が口座を確認できません — 取引所から更新がありません</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>保護は動作中 · 制限が終わるまで決済のみ</translation>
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
        <translation>%1 まで制限中 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>制限中 · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n 件のアカウントが制限中</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>本日の損失が1日の損失上限に達しました。制限が終わるまで、ポジションを建てる・増やす注文は取り消されます。決済・利確・損切りの注文は残ります。</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>休憩中です。終わるまで、ポジションを建てる・増やす注文は取り消されます。決済・利確・損切りの注文は残ります。</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 時間 %2 分</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 分</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>1 分未満</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>1日の損失上限</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>1日（00:00 UTC から）の損失がこの額に達すると、日付が変わるまで決済のみ</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>1日の損失上限に対する本日の損益</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>本日 %1 / %2 · %3 · %4 時点</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>本日 —、%1 から不明</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>本日 —、まだ未計測</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>日付が変わった後に適用。それまでは %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>オフ</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>制限中は、より厳しい値はすぐに適用され、緩い値は制限後の日付変更まで待ちます。</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>休憩する</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>取引を休む</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>休憩が終わるまで、ポジションを建てる・増やす注文はすべて取り消されます。決済・利確・損切りの注文は残ります。その間、上限は厳しくすることしかできず、キーとアカウントは削除できません。</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 時間</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 時間</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>日付が変わるまで（%1）</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>取り消せません。休憩は最後まで続きます。</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>休憩を始める</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1：本日の損失が上限に近づいています</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1：決済のみ</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1：制限が終了しました</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>API キーがありません</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>取引所が API キーを拒否しました</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>接続エラー</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>取引所に接続されていません</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>取引所からまだ応答がありません</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>取引所から更新がありません</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>保護がオフです</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>適用されていません — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>作動しない可能性があります — このバージョンはサポート対象外です</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>ポジションを確認できません — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>注文を確認できません — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>最終確認 %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>保護が不確実な可能性があります — アプリを更新してください</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>保護は動作していません · 0 / %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>API キーなし</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>上限が未設定</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>保護スイッチがオフです</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>保護はオン</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>保護は一部のみ · %1 / %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>保護が動作していません — エラー</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>未決済ポジション</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>有効な注文</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>保護が行ったこと</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>シンボル</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>数量</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>価格</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>価値</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>損益</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>ロング</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>ショート</translation>
    </message>
    <message id="sideBuy">
        <source>Buy</source>
        <translation>買い</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>売り</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>約定済み</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>成行</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>エントリー上限を超過</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>エントリー上限 %1 USDT を超過</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>決済のみ</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>保護はこれらの注文に一切触れません。リスクを減らすだけの注文です</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>未決済ポジションはありません</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>市場にエントリーするとすぐにポジションがここに表示されます</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>有効な注文はありません</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>まだ約定していない注文がここに表示されます</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>イベントはまだありません</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>ポジションの削減、注文の縮小やキャンセルなど、すべての操作がここに表示されます</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API キーが別のアカウントを指すようになりました — 以前の履歴は消去されました</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>データが古くなっています — 最終更新から %1 経過</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>最終更新: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>上限を超過</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>上限を超過 — 削減中</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>%1 に更新</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>まだ更新なし</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 秒</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 分</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>1 時間以上</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>エラー: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>再試行</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>外観</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>テーマ</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>ライト</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>ダーク</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>表示言語</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>システムと同じ</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>機械翻訳</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>機械翻訳であり、ネイティブスピーカーによる確認は行われていません。英語とロシア語は手作業で書かれています。</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>システム</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>ログイン時に起動</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>ターミナルを開く前から保護が有効になります</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>このシステムでは利用できません — 権限が不足しています。アプリを手動でスタートアップに追加してください。</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>トレイに最小化</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>閉じるとウィンドウが隠れるだけで、保護は動作し続けます</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>違反なし %n 日</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>今日で連続記録が途切れました</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>連続記録は一時停止中</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>現在保護が動作していないため、日数はカウントされません。これまでの記録は保持され、保護が戻ると再開します。</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>最長記録 — %n 日</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n 日</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>保護下での初日です。上限が設定され、その上限が機能しています。</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>3 日連続で違反なし。もう偶然ではありません。</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>丸 1 週間、違反は一度もありません。習慣が始まりました。</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>2 週間。エントリーの大きさが気分に左右されなくなりました。</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>3 週間連続。習慣が努力を必要としなくなるまで、だいたいこのくらいかかります。</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>違反なしで 1 か月。上限を見てください — 引き上げるより、そのままにしておく時期かもしれません。</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>2 か月。リミッターはほとんど介入しなくなりました — 成果はリミッターではなく、あなたのものです。</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>100 日。ほとんどのトレードシステムの寿命より長い期間です。</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>違反なしで半年。市場は何度も気分を変えましたが、あなたは変わりませんでした。</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>違反なしで 1 年。こんな連続記録について語る人はいません。語ることが何もないからです。</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>昨日は違反がありましたが、今日はクリーンです。カウントはやり直しです。</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>違反なしの 1 日。やるべきことはそれだけです — 明日も同じように。</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>連続記録はリセットされましたが、習慣はリセットされていません。習慣は日数ではなく、戻ってきた回数で数えます。</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>あなたは上限を設定したままデスクに戻ってきました。それがつまずきと破滅の違いです。</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>違反の翌日がいちばん高くつきます。ここからは楽になります。</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>昨日はもうカウント済みです。今日は今日で数えます。</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>上限は守られています。何もする必要はありません — それが成果です。</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>介入は一度もありませんでした。事前に決めた大きさでエントリーしました。</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>穏やかな一日は、運の良い一日より価値があります。運は狙って繰り返せません。</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>余計なことをしない限り、連続記録は伸び続けます。</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>今日はリミッターの出番がありませんでした。ほとんどの日はそうあるべきです。</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>エントリーの大きさはコントロールできています。コントロールできるのは、それだけです。</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>市場の気分ではなく、自分のルールでトレードしています。</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>上限を試す必要のなかった一日がまた過ぎました。</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>規律は退屈に見えます。退屈は良いことです。</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>何も起きませんでした。トレードの一日がもたらせる最高の知らせです。</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>ターミナルを 15 分間閉じましょう。振り返りも分析もなし — ただ画面から離れてください。</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>スマートフォンを持たずに散歩しましょう。20 分歩けば計算力が戻ってきます。</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>今日は上限を引き上げないでください。違反の直後により高い上限を望んでいるのは、判断力ではありません。</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>エントリーする前の 1 分間に何が起きていたか書き出しましょう。チャートの上ではなく、あなたの内側で。</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>水を飲んで何か食べましょう。空腹と脱水は視野をローソク足 1 本分にまで狭めます。</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>1 週間前に設定したエントリーの大きさを見てください。その数字を選んだのは落ち着いた人です。</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>違反はデータであって、判決ではありません。リミッターは崩れたときの代償を小さくするためにあります。</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>今日は取り返そうとしないでください。リベンジトレードは同じエントリーを大きくしただけです。</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>何時間眠ったか数えてください。6 時間未満なら、今日のトレードは終わりです。</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>今日いくらまで失ってよいか、声に出して言いましょう。声に出して — 心の中だけだと数字はずれていきます。</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>スマートフォンを 1 時間、別の部屋に置いてきましょう。電源は切らずに — 遠ざけるだけです。</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>今週 3 回目の違反なら、問題は市場ではありません。失っても惜しくない大きさまで上限を下げましょう。</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>アップデート</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>バージョン %1 が利用可能です</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>新機能</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>アップデート中はアプリが終了します</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>新しいバージョンをインストールしている間、アプリは動作しません。上限はチェックされず、ポジションも削減されません。それで問題ないタイミングを選んでください。</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>現在 %n 件の未決済ポジションがあります。</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>ダウンロードページを開く</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>このバージョンでは保護されない可能性があります</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>バージョン %1 には既知の不具合があります。アプリが正常に見えていても上限が作動しない場合があります。新しいポジションを持つ前にアップデートしてください。</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>変更を保存できません（%1）。プログラムを終了すると、変更は失われます。</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>起動時に設定ファイルを読み込めませんでした</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>データフォルダーを作成できません</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>データフォルダーが書き込み禁止になっています</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>ディスクの空き容量がありません</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>設定ファイルに書き込めません</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>注文 %1（%2）がエントリー上限 %3 を超えています</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>注文 %1（%2）でポジションが %3 になります（ポジション上限 %4）</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>注文 %1（%2）により、削減後のポジションが %3 になります（ポジション上限 %4）</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>注文 %1（%2）でポジション上限 %3 を超えるポジションが開かれます</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>注文を %1 に縮小します（%3 → %2）</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>注文を取り消します（%1）</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>許容サイズが最小ロット %1 を下回るため、注文を取り消します（%2）</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>%1 は約定済みで縮小できないため、未約定の残り（%2）を取り消します</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>ポジション %1（%2）がポジション上限 %3 を超えています</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>ポジション %1（%2）がポジション上限 %3 を超えています（エントリーもエントリー上限 %4 を超過）</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>%1 のエントリー（%2）がエントリー上限 %3 を超えています。成行注文を間に合って止められませんでした</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>%1 のエントリー（%2）がエントリー上限 %3 を超えています（ポジションもポジション上限 %4 を超過）。成行注文を間に合って止められませんでした</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>%1 削減します（%2）</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>%1 削減します（%2、最小ロット）</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>残りが最小ロット %1 を下回るため、ポジション全体 %2 を決済します（%3）</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>ポジション %1：評価額も価格も不明 — スキップ</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>ポジション %1（%2）は上限 %4 の許容幅 %3 以内 — 変更なし</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>%1 のエントリー（%2）はエントリー上限 %4 の許容幅 %3 以内 — 変更なし</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>%1 の取引ルール（数量ステップと最小数量）がありません — 取引所に拒否される注文を送らないよう削減をスキップしました</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2 の注文 %1 はポジションを減らします — 変更なし</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2 の注文 %1：価格不明（ポジションも直近価格もない成行注文）— スキップ</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>%2 の注文 %1（%3）は上限の許容幅 %4 以内 — 変更なし</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>%1 の取引ルール（数量ステップと最小数量）がありません — 注文 %2 をスキップしました</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — 失敗：%2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — 接続が切れ、結果は不明です。確認中：%2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — 注文が先に約定しました。以降はポジション上限で管理します</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>上限エンジン：%1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>接続に失敗しました：%1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>取引所への照会：%1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>ポジションのストリーム：%1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>注文のストリーム：%1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>ステータスのストリーム：%1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>保存された上限を数値として読み取れません：%1 — この上限は無効です。上限を設定し直してください</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>キーを保存できませんでした：%1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>この API キーは読み取り専用です。このキーでは保護が注文の取り消しやポジションの削減を行えません。読み書き可能で、契約の「注文」と「ポジション」の権限を持つキーを作成してから、接続を再テストしてください。</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>API キーに保護が必要とする契約の権限がありません：%1。取引所のキー設定で有効にしてから、接続を再テストしてください。</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>この取引所アカウントはすでにカード「%1」が保護しています。取引所アカウント 1 つにカードは 1 枚です。そのカードを使うか、別のアカウントのキーを入力してください。</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>取引所が拒否しました</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>不明なエラー</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>システムのキーチェーンを利用できません：%1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>取引所はこの API キーを認識していません。削除されたか、取引所の別のサイトで作成されたキーです。API キーのセクションで選んだサイトを確認するか、キーを貼り付け直してください。</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>シークレットが API キーと一致しません。キー作成時に取引所が表示したとおりに、シークレットを貼り付け直してください。</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>API キーに必要な権限がありません：契約の「注文とポジション」。取引所のキー設定で有効にしてから、接続を再テストしてください。</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>このコンピューターの IP アドレスがキーの許可リストにありません。取引所のキー設定で追加するか、IP 制限のないキーを使ってください。</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>API キーの有効期限が切れました。取引所で新しいキーを作成し、API キーのセクションに入力してください。</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>コンピューターの時計が取引所とずれています。再同期して再試行します。繰り返す場合は、システム設定で時刻の自動設定をオンにしてください。</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>取引所のリクエスト上限に達しました。まもなく再試行します。繰り返し続かない限り、操作は不要です。</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>取引所が拒否しました：%1（コード %2）</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>取引所のサイトがこのアドレスからの接続を拒否しています（HTTP 403）。API キーのセクションで別のサイト（アカウントを作成したサイト）を選んでください。</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>取引所の応答は HTTP %1 でした</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>取引所の応答は HTTP %1 でした：%2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>取引所が %1 へのリダイレクトを返しました — 従いません</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — API キーとその権限を確認してください</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>API キーが設定されていません</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>取引所との接続は閉じられています</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 以内に応答がありません</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>取引所の応答が %1 MiB を超えています</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>取引所の応答が壊れています：入れ子が %1 より深い</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>取引所の応答が壊れています</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>一覧が %1 ページに収まりませんでした — スナップショットが不完全な可能性があります</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>キーの確認に失敗しました</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>注文の変更が拒否されました：新しいサイズが現在のサイズより小さくありません</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>ストリームへのログインが拒否されました：%1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>ストリームの購読が拒否されました：%1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>ストリーム：%1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 以内に接続できませんでした</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>取引所が接続を閉じました</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>ストリームへのログインに応答がありません</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>取引所が応答していません</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>表示</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>終了</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 / %2件</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>履歴をエクスポート…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>履歴を CSV でエクスポート</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>履歴を %1 に書き込めませんでした: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>保存先ファイル</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>取引所に接続できず、保護が機能していません：%1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>取引所との接続が回復し、保護が再び機能しています。中断時間 %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>%2 で ×%1</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：ポジションを削減しました</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：注文を縮小または取り消しました</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%2：%1 件の注文を縮小または取り消しました</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>%1：結果が不明です</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：保護が停止しました</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：保護が再開しました</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1：API キーが拒否されました</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>保護が作動したら通知する</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>ウィンドウが前面にないとき、ポジション削減・注文変更・保護停止をデスクトップ通知でお知らせします</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>本日 %1：1日の損失上限 %2 に達しました — %3 まで制限：決済のみ、新規エントリーは取り消します</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>休憩中 — %1 まで制限：決済のみ、新規エントリーは取り消します</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>本日 %1：1日の損失上限 %2 に達しました — 制限は %3 までに延長</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>休憩を延長 — %1 まで制限</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>新しい日 — 1日の損失による制限を解除、エントリーが再び可能です</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>休憩が終わりました — エントリーが再び可能です</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>%1 までの制限中に終了しました — 次回の起動時も制限は続きます</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>日付が変わるまで制限中 — %2 のエントリー注文 %1 を取り消します（%3）</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>日付が変わるまで制限中 — %1 が %2 に増加（元は %3）、%4 縮小します</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>本日 %1：1日の損失上限 %3 の %2</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>新しい日 — 保留中だった緩和後の上限を適用しました</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>1日の損失上限</translation>
    </message>
</context>
</TS>
