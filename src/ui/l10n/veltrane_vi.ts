<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="vi" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>Thêm tài khoản</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>Thao tác tài khoản</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>Tên tài khoản</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>Xóa tài khoản</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>Khóa API và giới hạn đã lưu sẽ bị xóa cùng với tài khoản trong ứng dụng, và tính năng bảo vệ cho tài khoản này sẽ ngừng hoạt động. Các vị thế đang mở trên sàn được giữ nguyên.</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>Xóa “%1”?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>Đổi tên</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>Đổi tên tài khoản</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n tài khoản</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>Chưa có tài khoản nào</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>Thêm một sàn giao dịch để bật bảo vệ</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>Quay lại danh sách tài khoản</translation>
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
        <translation>Giá trị ròng tài khoản</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>Không có tài khoản</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>Đúng hướng</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>Khóa API</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>Khóa API</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>Mã bí mật API</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>Tài khoản demo</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>Kiểm tra kết nối</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>Xóa khóa</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>Đã cấu hình ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>Chưa cấu hình</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>Thất bại ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>Khóa được lưu trong kho bảo mật của hệ thống (%1) và không bao giờ xuất hiện trong tệp cài đặt hay nhật ký.</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>Trang sàn giao dịch</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>Khóa chỉ hoạt động trên trang đã tạo ra chúng. Tài khoản thử nghiệm luôn dùng dịch vụ thử nghiệm.</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>Toàn cầu</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>Toàn cầu, địa chỉ dự phòng</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>Hà Lan</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>Thổ Nhĩ Kỳ</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>Kazakhstan</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>Gruzia</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>Các Tiểu vương quốc Ả Rập Thống nhất</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>Indonesia</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>Địa chỉ khác</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>Địa chỉ REST</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>Địa chỉ luồng (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>Dùng các địa chỉ này</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>Nhập địa chỉ đầy đủ, ví dụ https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Hãy dùng https:// — http:// không mã hóa chỉ được phép cho máy tính này (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>Nhập địa chỉ đầy đủ, ví dụ wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>Hãy dùng wss:// — ws:// không mã hóa chỉ được phép cho máy tính này (localhost, 127.0.0.1).</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>Đang dùng: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>Hãy sửa địa chỉ khác ở trên hoặc chọn một trang trong danh sách để kiểm tra kết nối.</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>Bảo vệ</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>Giá trị vị thế tối đa</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>Mức trần cho tổng giá trị vị thế theo mỗi mã</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>Giá trị vào lệnh tối đa</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>Mức trần cho giá trị của một lần vào lệnh (một lệnh)</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>Giới hạn đang bật</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>Để trống — giới hạn tắt</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>trên %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>so với giới hạn</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%1 của giới hạn %2 USDT</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>Vị thế gần giới hạn nhất</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>Chỉ áp dụng cho hợp đồng vĩnh cửu USDT. Giao ngay, hợp đồng nghịch đảo và quyền chọn không hiển thị với ứng dụng và không bị giới hạn.</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>Giới hạn áp lên toàn bộ giá trị vị thế, đã tính đòn bẩy — cùng con số với cột “Giá trị” trên sàn. Giới hạn %1 ở đòn bẩy 20x tương đương %2 tiền của chính bạn.</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>Áp dụng</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>Hủy thay đổi</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>Thay đổi chưa được áp dụng</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>Bảo vệ vẫn chạy theo giá trị cũ. Hãy nhấn “Áp dụng”.</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>Chưa áp dụng</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>Giới hạn mới sẽ cắt bớt các vị thế đang mở</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>Sẽ cắt bớt khoảng %1 USDT từ %n vị thế theo giá thị trường.</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>Một phần khối lượng sẽ đóng theo giá thị trường — khoản lỗ sẽ được hiện thực hóa. Các con số chỉ là ước tính: hệ thống sẽ tính khối lượng chính xác có làm tròn theo bước lô.</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>Giới hạn mới sẽ thay đổi các lệnh đang chờ</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Cắt %n vị thế</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>Thay đổi %n lệnh</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Long: cắt theo giá thị trường khoảng %1 USDT (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>Short: cắt theo giá thị trường khoảng %1 USDT (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Lệnh mua %1: sẽ bị hủy</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>Lệnh bán %1: sẽ bị hủy</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Lệnh mua %1: sẽ giảm còn %2</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>Lệnh bán %1: sẽ giảm còn %2</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>Giới hạn nhỏ nhất là 0.01 USDT.</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>Dưới 1 USDT không lệnh nào vừa giới hạn này: mọi lệnh vào mới sẽ bị hủy.</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>Giới hạn này chặn mọi lệnh vào</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>Giới hạn dưới 1 USDT không chừa chỗ cho lệnh nào: mọi lệnh vào mới sẽ bị hủy cho đến khi bạn nâng nó lên.</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>Không lệnh nào vừa giới hạn này: lệnh nhỏ nhất các công cụ của bạn cho phép khoảng %1 USDT. Mọi lệnh vào mới sẽ bị hủy cho đến khi bạn nâng giới hạn.</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>Vẫn áp dụng</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>Bảo vệ cần khóa API để hoạt động</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>Giới hạn không được kiểm tra và vị thế không được giảm.</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>Nhập khóa API</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>Bảo vệ đang hoạt động</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>Đang kết nối…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>Chưa kết nối với sàn</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>Lỗi kết nối</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>Bảo vệ có thể không hoạt động — phiên bản này không còn được hỗ trợ</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>Đã kết nối — đang chờ phản hồi đầu tiên từ sàn</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>Bảo vệ không thấy tài khoản — sàn không gửi cập nhật</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>Bảo vệ đang hoạt động · chỉ được đóng vị thế cho đến khi hết hạn chế</translation>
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
        <translation>Hạn chế đến %1 · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>Bị hạn chế · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n tài khoản bị hạn chế</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Khoản lỗ trong ngày đã chạm giới hạn lỗ hằng ngày. Cho đến khi hết hạn chế, các lệnh mở hoặc tăng vị thế bị hủy; lệnh đóng, chốt lời và cắt lỗ được giữ lại.</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Bạn đang nghỉ giao dịch. Cho đến khi hết, các lệnh mở hoặc tăng vị thế bị hủy; lệnh đóng, chốt lời và cắt lỗ được giữ lại.</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 giờ %2 phút</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 phút</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>dưới 1 phút</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>Giới hạn lỗ hằng ngày</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>Khi lỗ trong ngày (từ 00:00 UTC) đạt mức này, chỉ được đóng vị thế cho đến khi sang ngày mới</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>Kết quả hôm nay so với giới hạn lỗ hằng ngày</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>Hôm nay %1 / %2 · %3 · lúc %4</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>Hôm nay —, không rõ từ %1</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>Hôm nay —, chưa đo</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>Áp dụng sau khi sang ngày mới; đến lúc đó là %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>tắt</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>Trong thời gian hạn chế, giá trị chặt hơn áp dụng ngay; giá trị nới lỏng chờ đến khi sang ngày mới sau hạn chế.</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>Nghỉ giao dịch</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>Tạm nghỉ giao dịch</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>Cho đến khi hết giờ nghỉ, mọi lệnh mở hoặc tăng vị thế đều bị hủy; lệnh đóng, chốt lời và cắt lỗ được giữ lại. Trong thời gian đó chỉ có thể siết chặt giới hạn, không thể xóa khóa và tài khoản.</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 giờ</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 giờ</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>Đến khi sang ngày mới, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>Không thể hoàn tác: thời gian nghỉ kéo dài đến hết.</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>Bắt đầu nghỉ</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Lỗ trong ngày gần chạm giới hạn trên %1</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Chỉ được đóng vị thế trên %1</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>Đã hết hạn chế trên %1</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>không có khóa API</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>sàn đã từ chối khóa API</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>lỗi kết nối</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>chưa kết nối với sàn</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>sàn chưa phản hồi</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>sàn không gửi cập nhật</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>bảo vệ đang tắt</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Chưa được thực thi — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>Có thể không kích hoạt — phiên bản này không còn được hỗ trợ</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Không thấy được vị thế — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>Không thấy được lệnh — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>cập nhật lần cuối lúc %1</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>Bảo vệ có thể không đáng tin cậy — hãy cập nhật ứng dụng</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>Bảo vệ không hoạt động · 0 trên %1</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>Không có khóa API</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>Chưa đặt giới hạn</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>Công tắc bảo vệ đang tắt</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>Bảo vệ đang bật</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>Bảo vệ một phần · %1 trên %2</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>Bảo vệ không hoạt động — lỗi</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>Vị thế đang mở</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>Lệnh đang hoạt động</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>Bảo vệ đã làm gì</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>Mã</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>Khối lượng</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>Giá</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>Giá trị</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>Lãi/lỗ</translation>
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
        <translation>Mua</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>Bán</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>đã khớp</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>thị trường</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>Vượt giới hạn vào lệnh</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>Vượt giới hạn vào lệnh %1 USDT</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>Chỉ giảm vị thế</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>bảo vệ không bao giờ động đến các lệnh này, chúng chỉ giảm rủi ro</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>Không có vị thế đang mở</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>Vị thế sẽ hiện ở đây ngay khi bạn vào thị trường</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>Không có lệnh đang hoạt động</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>Các lệnh chưa khớp sẽ hiện ở đây</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>Chưa có sự kiện nào</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>Mọi hành động đều hiện ở đây: giảm vị thế, giảm hoặc hủy lệnh</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>Khóa API giờ trỏ tới một tài khoản khác — lịch sử trước đó đã bị xóa</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>Dữ liệu đã cũ — không có cập nhật trong %1</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>Cập nhật lần cuối: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>Vượt giới hạn</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>Vượt giới hạn — đang cắt bớt</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>Cập nhật lúc %1</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>Chưa có cập nhật</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 giây</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 phút</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>hơn một giờ</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>Lỗi: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>Thử lại</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>Cài đặt</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>Giao diện</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>Chủ đề</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>Theo hệ thống</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>Sáng</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>Tối</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>Ngôn ngữ giao diện</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>Giống hệ thống</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>dịch máy</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>Bản dịch máy, chưa được người bản ngữ kiểm tra. Tiếng Anh và tiếng Nga được viết thủ công.</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>Hệ thống</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>Khởi chạy khi đăng nhập</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>Bảo vệ đã bật trước khi bạn mở terminal</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>Không khả dụng trên hệ thống này — thiếu quyền. Hãy tự thêm ứng dụng vào danh sách khởi động.</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>Thu nhỏ xuống khay hệ thống</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>Đóng chỉ ẩn cửa sổ — bảo vệ vẫn tiếp tục chạy</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>Lưu</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>Hủy</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n ngày không vi phạm</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>Chuỗi ngày đã đứt hôm nay</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>Chuỗi ngày đang tạm dừng</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>Hiện bảo vệ không chạy nên ngày không được tính. Những gì bạn đã đạt được vẫn được giữ và sẽ tiếp tục khi bảo vệ hoạt động trở lại.</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Chuỗi dài nhất — %n ngày</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n ngày</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>Ngày đầu tiên dưới sự bảo vệ. Giới hạn đã đặt và mức trần đang hoạt động.</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>Ba ngày liền không vi phạm. Đó không còn là tình cờ.</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>Trọn một tuần không một lần vi phạm. Thói quen đã bắt đầu.</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>Hai tuần. Kích thước vào lệnh không còn phụ thuộc vào tâm trạng.</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>Ba tuần liên tiếp. Đó là khoảng thời gian cần để một thói quen không còn tốn sức.</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>Một tháng không vi phạm. Hãy nhìn lại giới hạn của bạn — có lẽ đã đến lúc để yên nó thay vì nâng lên.</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>Hai tháng. Bộ giới hạn gần như không còn can thiệp — công sức là của bạn, không phải của nó.</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>Một trăm ngày. Lâu hơn tuổi thọ của hầu hết các hệ thống giao dịch.</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>Nửa năm không vi phạm. Thị trường đã đổi tâm trạng nhiều lần; bạn thì không.</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>Một năm không vi phạm. Chẳng ai kể chuyện về những chuỗi như thế này, vì chẳng có gì để kể.</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>Hôm qua có vi phạm, hôm nay sạch. Việc đếm bắt đầu lại.</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>Một ngày không vi phạm. Đó là toàn bộ công việc — ngày mai hãy làm y như vậy.</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>Chuỗi ngày đã về không, thói quen thì không. Thói quen được đo bằng số lần quay lại, không phải số ngày.</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>Bạn đã quay lại bàn giao dịch với giới hạn vẫn còn nguyên. Đó là khác biệt giữa một lần trượt chân và một lần cháy tài khoản.</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>Ngày đầu tiên sau vi phạm là ngày đắt giá nhất. Từ đây mọi thứ sẽ nhẹ nhàng hơn.</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>Hôm qua đã được tính. Hôm nay được tính riêng.</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>Giới hạn đang giữ vững. Không cần làm gì — đó chính là kết quả.</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>Không một lần can thiệp. Bạn đã vào lệnh đúng kích thước đã chọn từ trước.</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>Một ngày bình tĩnh đáng giá hơn một ngày may mắn. May mắn không thể cố ý lặp lại.</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>Chuỗi ngày sẽ dài thêm đúng chừng nào bạn không làm gì thừa.</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>Hôm nay bộ giới hạn không cần đến. Phần lớn thời gian nên như vậy.</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>Kích thước vào lệnh nằm trong tầm kiểm soát. Đó là thứ duy nhất từng nằm trong tầm kiểm soát.</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>Bạn giao dịch theo quy tắc của mình, không theo tâm trạng của thị trường.</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>Thêm một ngày mức trần không cần phải thử thách.</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>Kỷ luật trông thật nhàm chán. Nhàm chán là tốt.</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>Không có gì xảy ra. Tin tốt nhất mà một ngày giao dịch có thể mang lại.</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>Đóng terminal trong mười lăm phút. Không mổ xẻ, không phân tích — chỉ cần rời khỏi màn hình.</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>Đi dạo mà không mang điện thoại. Hai mươi phút đi bộ sẽ trả lại khả năng tính toán cho bạn.</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>Đừng nâng giới hạn hôm nay. Ngay sau một lần vi phạm, thứ muốn mức trần cao hơn không phải là lý trí.</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>Ghi lại điều gì đã xảy ra trong phút trước khi bạn vào lệnh. Không phải trên biểu đồ — mà bên trong bạn.</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>Uống nước và ăn chút gì đó. Đói và mất nước thu hẹp tầm nhìn của bạn lại chỉ còn một cây nến.</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>Hãy nhìn kích thước vào lệnh bạn đặt một tuần trước. Một người bình tĩnh đã chọn con số đó.</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>Vi phạm là dữ liệu, không phải bản án. Bộ giới hạn tồn tại để việc mất kiểm soát khiến bạn tốn ít hơn.</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>Đừng cố gỡ lại hôm nay. Giao dịch trả thù là cùng một lệnh vào, chỉ lớn hơn.</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>Đếm số giờ bạn đã ngủ. Dưới sáu giờ thì ngày giao dịch đã kết thúc.</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>Hãy nói to số tiền bạn sẵn sàng mất hôm nay. Nói to lên — nói thầm thì con số sẽ trôi đi.</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>Mang điện thoại sang phòng khác trong một giờ. Đừng tắt máy — hãy mang nó đi xa.</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>Nếu đây là lần vi phạm thứ ba trong tuần, vấn đề không nằm ở thị trường. Hãy giảm giới hạn xuống mức mà bạn sẽ không thấy tiếc.</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>Cập nhật</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>Đã có phiên bản %1</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>Có gì mới</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>Ứng dụng sẽ đóng trong khi cập nhật</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>Trong lúc bạn cài phiên bản mới, ứng dụng không chạy: giới hạn không được kiểm tra và vị thế không được giảm. Hãy chọn thời điểm mà điều đó chấp nhận được.</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>Hiện bạn có %n vị thế đang mở.</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>Mở trang tải xuống</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>Phiên bản này có thể không bảo vệ được bạn</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>Phiên bản %1 có một lỗi đã biết: giới hạn có thể không kích hoạt trong khi ứng dụng trông vẫn bình thường. Hãy cập nhật trước khi mở vị thế mới.</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>Không thể lưu thay đổi: %1. Các thay đổi sẽ bị mất khi thoát chương trình.</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>không đọc được tệp cài đặt khi khởi động</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>không thể tạo thư mục dữ liệu</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>thư mục dữ liệu đang bị chống ghi</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>ổ đĩa đã đầy</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>không thể ghi tệp cài đặt</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>Lệnh %1 trị giá %2 vượt giới hạn vào lệnh %3</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Lệnh %1 trị giá %2 sẽ nâng vị thế lên %3 trong khi giới hạn vị thế là %4</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>Lệnh %1 trị giá %2 sẽ nâng vị thế sau khi cắt lên %3 với giới hạn vị thế %4</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Lệnh %1 trị giá %2 sẽ mở vị thế vượt giới hạn vị thế %3</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>giảm lệnh xuống %1 (%2 thay vì %3)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>hủy lệnh (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>khối lượng cho phép nhỏ hơn lô tối thiểu %1, hủy lệnh (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>đã khớp %1, không thể giảm, hủy phần chưa khớp còn lại (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>Vị thế %1 trị giá %2 vượt giới hạn vị thế %3</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>Vị thế %1 trị giá %2 vượt giới hạn vị thế %3 (lần vào lệnh cũng vượt giới hạn vào lệnh %4)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>Lần vào lệnh %1 trị giá %2 vượt giới hạn vào lệnh %3, không kịp chặn lệnh thị trường</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>Lần vào lệnh %1 trị giá %2 vượt giới hạn vào lệnh %3 (vị thế cũng vượt giới hạn vị thế %4), không kịp chặn lệnh thị trường</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>giảm %1 (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>giảm %1 (%2, lô tối thiểu)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>phần còn lại sẽ nhỏ hơn lô tối thiểu %1, đóng toàn bộ vị thế trị giá %2 (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Vị thế %1: không biết giá trị cũng như giá — bỏ qua</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>Vị thế %1 trị giá %2 nằm trong dung sai %3 so với giới hạn %4 — giữ nguyên</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>Lần vào lệnh %1 trị giá %2 nằm trong dung sai %3 so với giới hạn vào lệnh %4 — giữ nguyên</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>Không có quy tắc giao dịch cho %1 (bước lô và khối lượng tối thiểu) — bỏ qua việc giảm để không gửi lệnh mà sàn sẽ từ chối</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Lệnh %1 trên %2 làm giảm vị thế — giữ nguyên</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>Lệnh %1 trên %2: không rõ giá (lệnh thị trường không có vị thế và không có giá gần nhất) — bỏ qua</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>Lệnh %1 trên %2 trị giá %3 nằm trong dung sai %4 so với giới hạn — giữ nguyên</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>Không có quy tắc giao dịch cho %1 (bước lô và khối lượng tối thiểu) — bỏ qua lệnh %2</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — thất bại: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — mất kết nối, chưa rõ kết quả, đang kiểm tra: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — lệnh đã khớp trước, từ đây giới hạn vị thế sẽ xử lý</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Bộ xử lý giới hạn: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Kết nối thất bại: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Truy vấn sàn: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Luồng vị thế: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Luồng lệnh: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Luồng trạng thái: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>Một giới hạn đã lưu không đọc được thành số: %1 — giới hạn không có hiệu lực, hãy đặt lại các giới hạn</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Không lưu được khóa: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>Khóa API này chỉ có quyền đọc: với nó, lớp bảo vệ không thể hủy lệnh hay giảm vị thế. Hãy tạo khóa có quyền đọc-ghi cùng quyền Lệnh và Vị thế cho hợp đồng, rồi kiểm tra kết nối lại.</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>Khóa API thiếu quyền hợp đồng mà lớp bảo vệ cần: %1. Hãy bật quyền đó trong cài đặt khóa trên sàn, rồi kiểm tra kết nối lại.</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>Tài khoản sàn này đã được thẻ “%1” bảo vệ. Mỗi tài khoản sàn chỉ có một thẻ: hãy dùng thẻ đó hoặc nhập khóa của tài khoản khác.</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>sàn đã từ chối</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>lỗi không xác định</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>kho khóa của hệ thống không khả dụng: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Sàn không nhận ra khóa API này: khóa đã bị xóa hoặc được tạo trên một trang khác của sàn. Hãy kiểm tra trang đã chọn trong mục Khóa API hoặc dán lại khóa.</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Mã bí mật không khớp với khóa API. Hãy dán lại mã bí mật, đúng như sàn đã hiển thị khi tạo khóa.</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>Khóa API thiếu quyền cần thiết: Lệnh và Vị thế cho hợp đồng. Hãy bật quyền này trong cài đặt khóa trên sàn, rồi kiểm tra lại kết nối.</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Địa chỉ IP của máy tính này không có trong danh sách cho phép của khóa. Hãy thêm nó trong cài đặt khóa trên sàn hoặc dùng khóa không giới hạn IP.</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Khóa API đã hết hạn. Hãy tạo khóa mới trên sàn và nhập vào mục Khóa API.</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Đồng hồ máy tính lệch so với sàn; đang đồng bộ lại và thử lại. Nếu còn lặp lại, hãy bật đặt giờ tự động trong cài đặt hệ thống.</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>Đã chạm giới hạn yêu cầu của sàn; sẽ thử lại ngay. Không cần làm gì trừ khi việc này lặp lại liên tục.</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>sàn đã từ chối: %1 (mã %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>Trang của sàn từ chối kết nối từ địa chỉ này (HTTP 403). Hãy chọn trang khác trong mục Khóa API: trang nơi tài khoản của bạn được tạo.</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>sàn trả lời HTTP %1</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>sàn trả lời HTTP %1: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>sàn trả lời bằng chuyển hướng tới %1 — không đi theo</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — hãy kiểm tra khóa API và quyền của nó</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>chưa đặt khóa API</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>kết nối tới sàn đã đóng</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>không có phản hồi trong %1</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>phản hồi của sàn lớn hơn %1 MiB</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>phản hồi của sàn bị hỏng: lồng nhau sâu hơn %1 cấp</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>phản hồi của sàn bị hỏng</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>danh sách không vừa trong %1 trang — ảnh chụp có thể không đầy đủ</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>kiểm tra khóa không đạt</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>từ chối sửa lệnh: khối lượng mới không nhỏ hơn khối lượng hiện tại</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>đăng nhập luồng bị từ chối: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>đăng ký luồng bị từ chối: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>luồng: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>không kết nối được trong %1</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>sàn đã đóng kết nối</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>đăng nhập luồng không có phản hồi</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>sàn không phản hồi</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>Hiển thị</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>Thoát</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%1 trên %2</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>Xuất nhật ký…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>Xuất nhật ký dạng CSV</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>Không thể ghi nhật ký vào %1: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>Lưu vào tệp</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>Mất kết nối với sàn, bảo vệ không hoạt động: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>Đã kết nối lại với sàn, bảo vệ hoạt động trở lại; gián đoạn %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>×%1 trong %2</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Đã cắt giảm vị thế trên %1</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Đã giảm hoặc hủy lệnh trên %1</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>Đã giảm hoặc hủy %1 lệnh trên %2</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>Không rõ kết quả trên %1</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Bảo vệ đã dừng trên %1</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Bảo vệ đã hoạt động lại trên %1</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>Khóa API bị từ chối trên %1</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>Thông báo khi bảo vệ hành động</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>Thông báo trên màn hình khi vị thế bị cắt giảm, lệnh bị thay đổi hoặc bảo vệ dừng — khi cửa sổ không ở phía trước</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Hôm nay %1: đã chạm giới hạn lỗ trong ngày %2 — bị hạn chế đến %3: chỉ được đóng, lệnh vào mới sẽ bị hủy</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>Đã nghỉ — bị hạn chế đến %1: chỉ được đóng, lệnh vào mới sẽ bị hủy</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>Hôm nay %1: đã chạm giới hạn lỗ trong ngày %2 — hạn chế giờ kéo dài đến %3</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>Đã kéo dài thời gian nghỉ — bị hạn chế đến %1</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>Ngày mới — đã gỡ hạn chế do lỗ trong ngày, được vào lệnh trở lại</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>Thời gian nghỉ đã hết — được vào lệnh trở lại</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>Đã đóng khi đang bị hạn chế đến %1 — hạn chế tiếp tục ở lần khởi động sau</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>Bị hạn chế đến khi sang ngày — hủy lệnh vào %1 trên %2 (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>Bị hạn chế đến khi sang ngày — %1 đã tăng lên %2 (trước là %3), giảm %4</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>Hôm nay %1: %2 giới hạn lỗ trong ngày %3</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>Ngày mới — đã áp dụng các giới hạn nới lỏng đang chờ</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>Giới hạn lỗ trong ngày</translation>
    </message>
</context>
</TS>
