<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>계정 추가</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>계정 작업</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>계정 이름</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>계정 제거</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>저장된 API 키와 한도는 앱에서 계정을 제거할 때 함께 삭제되며, 이 계정의 보호가 중단됩니다. 거래소의 미결제 포지션은 그대로 유지됩니다.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>“%1”을(를) 삭제할까요?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>이름 변경</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>계정 이름 변경</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>계정 %n개</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>아직 계정이 없습니다</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>거래소를 추가해 보호를 켜세요</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>계정 목록으로 돌아가기</translation>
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
        <translation>순자산</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>계정 없음</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>순항 중</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API 키</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API 키</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API 시크릿</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>데모 계정</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>연결 테스트</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>키 삭제</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>설정됨 ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>설정 안 됨</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>실패 ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>키는 시스템 보관소(%1)에 저장되며 설정 파일이나 로그에는 절대 기록되지 않습니다.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>거래소 사이트</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>키는 만든 사이트에서만 작동합니다. 데모 계정은 항상 데모 서비스를 사용합니다.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>글로벌</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>글로벌 (대체 주소)</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>네덜란드</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>튀르키예</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>카자흐스탄</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>조지아</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>아랍에미리트</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>인도네시아</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>다른 주소</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>REST 주소</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>스트림 주소 (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>이 주소 사용</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>전체 주소를 입력하세요. 예: https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>https://를 사용하세요. 암호화되지 않은 http://는 이 컴퓨터(localhost, 127.0.0.1)에만 허용됩니다.</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>전체 주소를 입력하세요. 예: wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>wss://를 사용하세요. 암호화되지 않은 ws://는 이 컴퓨터(localhost, 127.0.0.1)에만 허용됩니다.</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>사용 중: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>연결을 테스트하려면 위의 다른 주소를 고치거나 목록에서 사이트를 선택하세요.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>보호</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>최대 포지션 가치</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>심볼별 전체 포지션 가치의 상한</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>최대 진입 가치</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>한 번의 진입(주문) 가치 상한</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>한도 적용 중</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>비어 있음 — 한도 꺼짐</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>/ %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>한도 대비</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>한도 %2 USDT의 %1</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>한도에 가장 가까운 포지션</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>USDT 무기한 계약에만 적용됩니다. 현물, 인버스 계약, 옵션은 앱에서 보이지 않으며 제한되지 않습니다.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>한도는 레버리지를 포함한 전체 포지션 가치를 제한합니다 — 거래소의 “가치” 열과 같은 숫자입니다. 20배에서 %1 한도는 본인 자금 %2에 해당합니다.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>적용</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>변경 취소</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>변경 사항이 적용되지 않았습니다</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>보호는 여전히 이전 값으로 작동합니다. “적용”을 누르세요.</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>적용 안 됨</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>새 한도로 미결제 포지션이 축소됩니다</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>포지션 %n개를 시장가로 약 %1 USDT만큼 축소합니다.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>물량의 일부가 시장가로 청산되어 손실이 확정됩니다. 수치는 대략적입니다. 정확한 수량은 엔진이 로트 단위로 반올림해 계산합니다.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>새 한도로 대기 중인 주문이 변경됩니다</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>포지션 %n개 축소</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>주문 %n개 변경</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>롱: 시장가로 약 %1 USDT 축소(%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>숏: 시장가로 약 %1 USDT 축소(%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>매수 주문 %1: 취소</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>매도 주문 %1: 취소</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>매수 주문 %1: %2(으)로 축소</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>매도 주문 %1: %2(으)로 축소</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>최소 한도는 0.01 USDT입니다.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>1 USDT 미만이면 이 한도에 맞는 주문이 없어 모든 신규 진입이 취소됩니다.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>이 한도는 모든 진입을 막습니다</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>1 USDT 미만의 한도에는 어떤 주문도 들어갈 수 없어, 한도를 올릴 때까지 모든 신규 진입이 취소됩니다.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>이 한도에 맞는 주문이 없습니다. 보유 종목의 최소 주문은 약 %1 USDT입니다. 한도를 올릴 때까지 모든 신규 진입이 취소됩니다.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>그래도 적용</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>보호가 작동하려면 API 키가 필요합니다</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>한도를 확인하지 않으며 포지션도 축소하지 않습니다.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API 키 입력</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>보호 작동 중</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>연결 중…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>거래소에 연결되지 않음</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>연결 오류</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>보호가 작동하지 않을 수 있음 — 이 버전은 더 이상 지원되지 않습니다</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>연결됨 — 거래소의 첫 응답을 기다리는 중</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>보호가 계정을 볼 수 없음 — 거래소 업데이트 없음</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>보호 작동 중 · 제한이 끝날 때까지 청산만 가능</translation>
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
        <translation>%1까지 제한됨 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>제한됨 · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>계정 %n개 제한됨</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>오늘의 손실이 일일 손실 한도에 도달했습니다. 제한이 끝날 때까지 포지션을 열거나 늘리는 주문은 취소되며, 청산·익절·손절 주문은 유지됩니다.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>휴식 중입니다. 끝날 때까지 포지션을 열거나 늘리는 주문은 취소되며, 청산·익절·손절 주문은 유지됩니다.</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1시간 %2분</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1분</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>1분 미만</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>일일 손실 한도</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>하루(00:00 UTC부터) 손실이 이 금액에 도달하면 날짜가 바뀔 때까지 청산만 가능</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>일일 손실 한도 대비 오늘 손익</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>오늘 %1 / %2 · %3 · %4 기준</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>오늘 —, %1부터 알 수 없음</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>오늘 —, 아직 측정되지 않음</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>날짜가 바뀐 뒤 적용; 그때까지 %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>꺼짐</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>제한 중에는 더 엄격한 값은 바로 적용되고, 더 느슨한 값은 제한 후 날짜가 바뀔 때까지 기다립니다.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>휴식하기</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>거래 휴식</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>휴식이 끝날 때까지 포지션을 열거나 늘리는 모든 주문은 취소되며, 청산·익절·손절 주문은 유지됩니다. 그동안 한도는 강화만 할 수 있고 키와 계정은 삭제할 수 없습니다.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1시간</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4시간</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>날짜가 바뀔 때까지, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>되돌릴 수 없습니다. 휴식은 끝까지 계속됩니다.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>휴식 시작</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1: 오늘 손실이 한도에 가까워짐</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1: 청산만 가능</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1: 제한 종료</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>API 키 없음</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>거래소가 API 키를 거부함</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>연결 오류</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>거래소에 연결되지 않음</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>거래소가 아직 응답하지 않음</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>거래소 업데이트 없음</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>보호가 꺼져 있음</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>적용되지 않음 — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>작동하지 않을 수 있음 — 이 버전은 더 이상 지원되지 않습니다</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>포지션을 볼 수 없음 — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>주문을 볼 수 없음 — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>마지막 확인 %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>보호를 신뢰하기 어려울 수 있음 — 앱을 업데이트하세요</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>보호 작동 안 함 · 0 / %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>API 키 없음</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>설정된 한도 없음</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>보호 스위치가 꺼져 있음</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>보호 켜짐</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>부분 보호 · %1 / %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>보호가 작동하지 않음 — 오류</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>미결제 포지션</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>활성 주문</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>보호가 한 일</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>심볼</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>수량</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>가격</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>가치</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>손익</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>롱</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>숏</translation>
    </message>
    <message id="sideBuy">
        <source>Buy</source>
        <translation>매수</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>매도</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>체결됨</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>시장가</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>진입 한도 초과</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>진입 한도 %1 USDT 초과</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>감소 전용</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>보호는 이 주문들을 절대 건드리지 않습니다. 위험을 줄이기만 하는 주문입니다</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>미결제 포지션 없음</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>시장에 진입하면 바로 여기에 포지션이 표시됩니다</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>활성 주문 없음</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>아직 체결되지 않은 주문이 여기에 표시됩니다</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>아직 이벤트가 없습니다</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>포지션 축소, 주문 축소 또는 취소 등 모든 작업이 여기에 표시됩니다</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API 키가 이제 다른 계정을 가리킵니다 — 이전 기록이 삭제되었습니다</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>데이터가 오래되었습니다 — %1 동안 업데이트 없음</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>마지막 업데이트: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>한도 초과</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>한도 초과 — 축소 중</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>%1 업데이트</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>아직 업데이트 없음</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1초</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1분</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>1시간 이상</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>오류: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>다시 시도</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>설정</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>화면</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>테마</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>라이트</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>다크</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>인터페이스 언어</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>시스템과 동일</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>기계 번역</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>기계 번역이며 원어민의 검토를 거치지 않았습니다. 영어와 러시아어는 직접 작성되었습니다.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>시스템</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>로그인 시 실행</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>터미널을 열기 전부터 보호가 켜져 있습니다</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>이 시스템에서는 사용할 수 없습니다 — 권한이 없습니다. 앱을 시작 프로그램에 직접 추가하세요.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>트레이로 최소화</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>닫으면 창만 숨겨지고 보호는 계속 작동합니다</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>저장</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>취소</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>위반 없이 %n일</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>오늘 연속 기록이 끊겼습니다</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>연속 기록 일시 중지</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>지금은 보호가 작동하지 않아 날짜가 계산되지 않습니다. 지금까지 쌓은 기록은 유지되며 보호가 돌아오면 이어집니다.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>최고 기록 — %n일</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n일</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>보호 아래 첫날입니다. 한도가 설정되었고 상한이 작동합니다.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>3일 연속 위반 없음. 이제 우연이 아닙니다.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>한 번의 위반도 없는 꼬박 일주일. 습관이 시작되었습니다.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>2주. 진입 규모가 더 이상 기분에 좌우되지 않습니다.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>3주 연속. 습관이 더는 노력을 요구하지 않게 되기까지 대략 이 정도 걸립니다.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>위반 없는 한 달. 한도를 보세요 — 올리기보다 그대로 둘 때일지도 모릅니다.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>두 달. 리미터가 거의 개입하지 않습니다 — 이 성과는 리미터가 아니라 당신의 것입니다.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>100일. 대부분의 트레이딩 시스템이 버티는 기간보다 깁니다.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>위반 없는 반년. 시장은 여러 번 기분을 바꿨지만 당신은 그러지 않았습니다.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>위반 없는 1년. 이런 연속 기록에 대해서는 아무도 이야기하지 않습니다. 할 이야기가 없으니까요.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>어제는 위반이 있었지만 오늘은 깨끗합니다. 카운트가 다시 시작됩니다.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>위반 없는 하루. 해야 할 일은 그게 전부입니다 — 내일도 똑같이 하세요.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>연속 기록은 초기화되었지만 습관은 아닙니다. 습관은 날짜가 아니라 다시 돌아온 횟수로 셉니다.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>한도를 그대로 둔 채 책상으로 돌아왔습니다. 그것이 실수와 파산의 차이입니다.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>위반 다음 첫날이 가장 비쌉니다. 여기서부터는 점점 쉬워집니다.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>어제는 이미 계산되었습니다. 오늘은 따로 계산됩니다.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>한도가 지켜지고 있습니다. 할 일은 없습니다 — 그것이 결과입니다.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>단 한 번의 개입도 없었습니다. 미리 정한 규모로 진입했습니다.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>차분한 하루가 운 좋은 하루보다 값집니다. 운은 일부러 반복할 수 없습니다.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>쓸데없는 일을 하지 않는 동안에만 연속 기록은 자랍니다.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>오늘은 리미터가 필요 없었습니다. 대부분의 날은 그래야 합니다.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>진입 규모는 통제되고 있습니다. 통제할 수 있는 것은 그것뿐입니다.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>시장의 기분이 아니라 자신의 규칙대로 거래하고 있습니다.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>상한을 시험할 필요가 없었던 또 하루입니다.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>규율은 지루해 보입니다. 지루한 것이 좋은 것입니다.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>아무 일도 없었습니다. 거래일이 가져올 수 있는 최고의 소식입니다.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>터미널을 15분간 닫으세요. 복기도 분석도 없이 — 그냥 화면에서 떨어지세요.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>휴대폰 없이 산책하세요. 20분만 걸어도 계산 능력이 돌아옵니다.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>오늘은 한도를 올리지 마세요. 위반 직후 더 높은 상한을 원하는 것은 판단력이 아닙니다.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>진입하기 전 1분 동안 무슨 일이 있었는지 적어 보세요. 차트 위가 아니라 당신의 내면에서요.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>물을 마시고 뭔가를 드세요. 배고픔과 탈수는 시야를 캔들 하나로 좁힙니다.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>일주일 전에 정한 진입 규모를 보세요. 그 숫자는 차분한 사람이 고른 것입니다.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>위반은 데이터이지 판결이 아닙니다. 리미터는 무너졌을 때의 비용을 줄이기 위해 있습니다.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>오늘 만회하려 하지 마세요. 복수 매매는 같은 진입을 더 크게 할 뿐입니다.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>몇 시간 잤는지 세어 보세요. 6시간 미만이라면 오늘의 거래는 끝입니다.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>오늘 얼마까지 잃을 각오인지 소리 내어 말하세요. 소리 내어서요 — 속으로만 말하면 숫자가 흔들립니다.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>휴대폰을 한 시간 동안 다른 방에 두세요. 끄지 말고 — 멀리 두기만 하세요.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>이번 주 세 번째 위반이라면 문제는 시장이 아닙니다. 잃어도 아쉽지 않을 규모로 한도를 낮추세요.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>업데이트</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>버전 %1을(를) 사용할 수 있습니다</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>새로운 기능</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>업데이트하는 동안 앱이 종료됩니다</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>새 버전을 설치하는 동안 앱이 실행되지 않습니다. 한도를 확인하지 않으며 포지션도 축소하지 않습니다. 괜찮은 시점을 고르세요.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>현재 미결제 포지션이 %n개 있습니다.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>다운로드 페이지 열기</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>이 버전은 보호하지 못할 수 있습니다</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>버전 %1에는 알려진 결함이 있습니다. 앱이 정상으로 보여도 한도가 작동하지 않을 수 있습니다. 새 포지션을 열기 전에 업데이트하세요.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>변경 사항을 저장할 수 없습니다: %1. 프로그램을 종료하면 변경 사항이 사라집니다.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>시작할 때 설정 파일을 읽지 못했습니다</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>데이터 폴더를 만들 수 없습니다</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>데이터 폴더가 쓰기 금지되어 있습니다</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>디스크가 가득 찼습니다</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>설정 파일에 쓸 수 없습니다</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>주문 %1(%2)이 진입 한도 %3을(를) 초과합니다</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>주문 %1(%2)로 포지션이 %3까지 늘어납니다(포지션 한도 %4)</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>주문 %1(%2)이 축소 후 포지션을 %3(으)로 늘립니다(포지션 한도 %4)</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>주문 %1(%2)로 포지션 한도 %3을(를) 넘는 포지션이 열립니다</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>주문을 %1(으)로 줄입니다(%3 대신 %2)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>주문을 취소합니다(%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>허용 수량이 최소 로트 %1보다 작아 주문을 취소합니다(%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>%1이(가) 이미 체결되어 줄일 수 없으므로 미체결 잔량을 취소합니다(%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>포지션 %1(%2)이 포지션 한도 %3을(를) 초과합니다</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>포지션 %1(%2)이 포지션 한도 %3을(를) 초과합니다(진입도 진입 한도 %4 초과)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>%1 진입(%2)이 진입 한도 %3을(를) 초과합니다. 시장가 주문을 제때 막지 못했습니다</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>%1 진입(%2)이 진입 한도 %3을(를) 초과합니다(포지션도 포지션 한도 %4 초과). 시장가 주문을 제때 막지 못했습니다</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>%1만큼 줄입니다(%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>%1만큼 줄입니다(%2, 최소 로트)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>남는 수량이 최소 로트 %1보다 작아지므로 포지션 전체 %2을(를) 청산합니다(%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>포지션 %1: 가치도 가격도 알 수 없음 — 건너뜀</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>포지션 %1(%2)은 한도 %4의 허용 오차 %3 이내 — 그대로 둠</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>%1 진입(%2)은 진입 한도 %4의 허용 오차 %3 이내 — 그대로 둠</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>%1의 거래 규칙(수량 단위와 최소 수량)이 없습니다 — 거래소가 거부할 주문을 보내지 않도록 축소를 건너뛰었습니다</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2의 주문 %1은(는) 포지션을 줄입니다 — 그대로 둠</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2의 주문 %1: 가격을 알 수 없음(포지션과 최근 가격이 없는 시장가 주문) — 건너뜀</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>%2의 주문 %1(%3)은 한도의 허용 오차 %4 이내 — 그대로 둠</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>%1의 거래 규칙(수량 단위와 최소 수량)이 없습니다 — 주문 %2 건너뜀</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — 실패: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — 연결이 끊겨 결과를 알 수 없어 확인 중: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — 주문이 먼저 체결되어 이제 포지션 한도가 적용됩니다</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>한도 엔진: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>연결 실패: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>거래소 조회: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>포지션 스트림: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>주문 스트림: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>상태 스트림: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>저장된 한도를 숫자로 읽을 수 없습니다: %1 — 한도가 적용되지 않으니 한도를 다시 설정하세요</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>키를 저장하지 못했습니다: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>이 API 키는 읽기 전용입니다. 이 키로는 보호 기능이 주문을 취소하거나 포지션을 줄일 수 없습니다. 읽기/쓰기 권한과 계약의 주문 및 포지션 권한이 있는 키를 만든 뒤 연결을 다시 테스트하세요.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>API 키에 보호 기능에 필요한 계약 권한이 없습니다: %1. 거래소의 키 설정에서 켠 뒤 연결을 다시 테스트하세요.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>이 거래소 계정은 이미 “%1” 카드가 보호하고 있습니다. 거래소 계정 하나에 카드는 하나입니다. 그 카드를 사용하거나 다른 계정의 키를 입력하세요.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>거래소가 거부함</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>알 수 없는 오류</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>시스템 키 저장소를 사용할 수 없음: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>거래소가 이 API 키를 알지 못합니다. 삭제되었거나 거래소의 다른 사이트에서 만든 키입니다. API 키 섹션에서 선택한 사이트를 확인하거나 키를 다시 붙여 넣으세요.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>시크릿이 API 키와 맞지 않습니다. 키를 만들 때 거래소가 보여 준 그대로 시크릿을 다시 붙여 넣으세요.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>API 키에 필요한 권한이 없습니다: 계약의 '주문 및 포지션'. 거래소의 키 설정에서 이 권한을 켠 다음 연결을 다시 테스트하세요.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>이 컴퓨터의 IP 주소가 키의 허용 목록에 없습니다. 거래소의 키 설정에서 추가하거나 IP 제한이 없는 키를 사용하세요.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>API 키가 만료되었습니다. 거래소에서 새 키를 만들고 API 키 섹션에 입력하세요.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>컴퓨터 시계가 거래소와 맞지 않아 다시 동기화하고 재시도합니다. 반복되면 시스템 설정에서 자동 시간 설정을 켜세요.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>거래소의 요청 한도에 도달했습니다. 곧 다시 시도합니다. 계속 반복되지 않는 한 따로 할 일은 없습니다.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>거래소가 거부함: %1(코드 %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>거래소 사이트가 이 주소에서의 연결을 거부합니다(HTTP 403). API 키 섹션에서 다른 사이트, 즉 계정을 만든 사이트를 선택하세요.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>거래소 응답 HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>거래소 응답 HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>거래소가 %1(으)로 리디렉션을 응답함 — 따르지 않음</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — API 키와 권한을 확인하세요</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>API 키가 설정되지 않음</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>거래소와의 연결이 닫혔습니다</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 안에 응답 없음</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>거래소 응답이 %1 MiB보다 큼</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>손상된 거래소 응답: 중첩 깊이가 %1 초과</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>손상된 거래소 응답</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>목록이 %1페이지에 다 들어가지 않음 — 스냅숏이 불완전할 수 있음</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>키 확인을 통과하지 못함</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>주문 변경 거부됨: 새 수량이 현재 수량보다 작지 않음</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>스트림 로그인 거부됨: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>스트림 구독 거부됨: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>스트림: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 안에 연결하지 못함</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>거래소가 연결을 닫음</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>스트림 로그인에 응답 없음</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>거래소가 응답하지 않음</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>표시</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>종료</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%2개 중 %1개</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>기록 내보내기…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>기록을 CSV로 내보내기</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>기록을 %1에 쓸 수 없습니다: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>저장할 파일</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>거래소와 연결되지 않아 보호가 작동하지 않습니다: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>거래소와 다시 연결되어 보호가 다시 작동합니다. 중단 시간 %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>%2 동안 ×%1</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1: 포지션 축소됨</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1: 주문 축소 또는 취소됨</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%2: 주문 %1건 축소 또는 취소됨</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>%1: 결과를 알 수 없음</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1: 보호 중단됨</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1: 보호 재개됨</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1: API 키 거부됨</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>보호가 작동하면 알림</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>창이 앞에 있지 않을 때 포지션 축소, 주문 변경, 보호 중단을 바탕화면 알림으로 알려 줍니다</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>오늘 %1: 일일 손실 한도 %2에 도달 — %3까지 제한: 청산만 가능, 새 진입 주문은 취소됩니다</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>휴식 시작 — %1까지 제한: 청산만 가능, 새 진입 주문은 취소됩니다</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>오늘 %1: 일일 손실 한도 %2에 도달 — 제한이 %3까지 연장됩니다</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>휴식 연장 — %1까지 제한</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>새로운 날 — 일일 손실 제한이 해제되어 다시 진입할 수 있습니다</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>휴식이 끝났습니다 — 다시 진입할 수 있습니다</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>%1까지 제한된 상태에서 종료했습니다 — 다음 실행 때도 제한이 계속됩니다</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>날짜가 바뀔 때까지 제한 — %2 진입 주문 %1을 취소합니다(%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>날짜가 바뀔 때까지 제한 — %1 포지션이 %2로 늘어남(이전 %3), %4 줄입니다</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>오늘 %1: 일일 손실 한도 %3의 %2</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>새로운 날 — 대기 중이던 완화된 한도를 적용했습니다</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>일일 손실 한도</translation>
    </message>
</context>
</TS>
