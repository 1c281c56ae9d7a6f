<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hi" sourcelanguage="en">
<context>
    <name></name>
    <message id="accountAdd">
        <source>Add account</source>
        <translation>खाता जोड़ें</translation>
    </message>
    <message id="accountMenu">
        <source>Account actions</source>
        <translation>खाते की कार्रवाइयाँ</translation>
    </message>
    <message id="accountNameLabel">
        <source>Card name</source>
        <translation>कार्ड का नाम</translation>
    </message>
    <message id="accountRemove">
        <source>Remove account</source>
        <translation>खाता हटाएँ</translation>
    </message>
    <message id="accountRemoveBody">
        <source>The stored API keys and limits are removed with the card, and protection for this account stops working. Open positions on the exchange are left untouched.</source>
        <translation>सहेजी गई API कुंजियाँ और सीमाएँ कार्ड के साथ हटा दी जाती हैं, और इस खाते की सुरक्षा काम करना बंद कर देती है। एक्सचेंज पर खुली पोज़िशन जैसी हैं वैसी ही रहती हैं।</translation>
    </message>
    <message id="accountRemoveTitle">
        <source>Remove “%1”?</source>
        <extracomment>%1: name</extracomment>
        <translation>“%1” हटाएँ?</translation>
    </message>
    <message id="accountRename">
        <source>Rename</source>
        <translation>नाम बदलें</translation>
    </message>
    <message id="accountRenameTitle">
        <source>Rename the card</source>
        <translation>कार्ड का नाम बदलें</translation>
    </message>
    <message id="accountsCount" numerus="yes">
        <source>%n accounts</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n खाता</numerusform>
            <numerusform>%n खाते</numerusform>
        </translation>
    </message>
    <message id="noAccounts">
        <source>No accounts yet</source>
        <translation>अभी कोई खाता नहीं</translation>
    </message>
    <message id="noAccountsHint">
        <source>Add an exchange to turn protection on</source>
        <translation>सुरक्षा चालू करने के लिए एक एक्सचेंज जोड़ें</translation>
    </message>
    <message id="backToAccounts">
        <source>Back to accounts</source>
        <translation>खातों पर वापस जाएँ</translation>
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
        <translation>इक्विटी</translation>
    </message>
    <message id="usdt">
        <source>USDT</source>
        <translation>USDT</translation>
    </message>
    <message id="statusNoAccounts">
        <source>No accounts</source>
        <translation>कोई खाता नहीं</translation>
    </message>
    <message id="streakSidebarLabel">
        <source>On track</source>
        <translation>सही राह पर</translation>
    </message>
    <message id="apiTitle">
        <source>API keys</source>
        <translation>API कुंजियाँ</translation>
    </message>
    <message id="apiKey">
        <source>API key</source>
        <translation>API कुंजी</translation>
    </message>
    <message id="apiSecret">
        <source>API secret</source>
        <translation>API सीक्रेट</translation>
    </message>
    <message id="apiDemo">
        <source>Demo account</source>
        <translation>डेमो खाता</translation>
    </message>
    <message id="apiDemoHint">
        <source>api-demo.bybit.com</source>
        <translation>api-demo.bybit.com</translation>
    </message>
    <message id="apiTest">
        <source>Test connection</source>
        <translation>कनेक्शन जाँचें</translation>
    </message>
    <message id="apiClear">
        <source>Remove keys</source>
        <translation>कुंजियाँ हटाएँ</translation>
    </message>
    <message id="apiConfigured">
        <source>Configured ✓</source>
        <translation>कॉन्फ़िगर है ✓</translation>
    </message>
    <message id="apiNotConfigured">
        <source>Not configured</source>
        <translation>कॉन्फ़िगर नहीं है</translation>
    </message>
    <message id="apiFailed">
        <source>Failed ✗</source>
        <translation>विफल ✗</translation>
    </message>
    <message id="apiSecurityNote">
        <source>Keys are stored in the system vault (%1) and never touch settings files or logs.</source>
        <translation>कुंजियाँ सिस्टम की तिजोरी (%1) में रखी जाती हैं और कभी भी सेटिंग फ़ाइलों या लॉग में नहीं जातीं।</translation>
    </message>
    <message id="siteLabel">
        <source>Exchange site</source>
        <translation>एक्सचेंज साइट</translation>
    </message>
    <message id="siteHint">
        <source>Keys work only on the site where they were created. Demo accounts always use the demo service.</source>
        <translation>कुंजियाँ केवल उसी साइट पर काम करती हैं जहाँ वे बनाई गई थीं। डेमो खाते हमेशा डेमो सेवा का उपयोग करते हैं।</translation>
    </message>
    <message id="siteGlobal">
        <source>Global</source>
        <translation>वैश्विक</translation>
    </message>
    <message id="siteGlobalAlt">
        <source>Global, alternative address</source>
        <translation>वैश्विक, वैकल्पिक पता</translation>
    </message>
    <message id="siteNetherlands">
        <source>Netherlands</source>
        <translation>नीदरलैंड</translation>
    </message>
    <message id="siteTurkey">
        <source>Turkey</source>
        <translation>तुर्किये</translation>
    </message>
    <message id="siteKazakhstan">
        <source>Kazakhstan</source>
        <translation>कज़ाख़स्तान</translation>
    </message>
    <message id="siteGeorgia">
        <source>Georgia</source>
        <translation>जॉर्जिया</translation>
    </message>
    <message id="siteUae">
        <source>United Arab Emirates</source>
        <translation>संयुक्त अरब अमीरात</translation>
    </message>
    <message id="siteIndonesia">
        <source>Indonesia</source>
        <translation>इंडोनेशिया</translation>
    </message>
    <message id="siteOther">
        <source>Other address</source>
        <translation>अन्य पता</translation>
    </message>
    <message id="siteRestLabel">
        <source>REST address</source>
        <translation>REST पता</translation>
    </message>
    <message id="siteStreamLabel">
        <source>Stream address (WebSocket)</source>
        <translation>स्ट्रीम पता (WebSocket)</translation>
    </message>
    <message id="siteUse">
        <source>Use these addresses</source>
        <translation>ये पते इस्तेमाल करें</translation>
    </message>
    <message id="siteRestInvalid">
        <source>Enter a full address, for example https://api.example.com</source>
        <translation>पूरा पता लिखें, उदाहरण के लिए https://api.example.com</translation>
    </message>
    <message id="siteRestInsecure">
        <source>Use https:// — plain http:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>https:// का उपयोग करें — बिना एन्क्रिप्शन वाला http:// केवल इसी कंप्यूटर (localhost, 127.0.0.1) के लिए अनुमत है।</translation>
    </message>
    <message id="siteStreamInvalid">
        <source>Enter a full address, for example wss://stream.example.com</source>
        <translation>पूरा पता लिखें, उदाहरण के लिए wss://stream.example.com</translation>
    </message>
    <message id="siteStreamInsecure">
        <source>Use wss:// — plain ws:// is allowed only for this computer (localhost, 127.0.0.1).</source>
        <translation>wss:// का उपयोग करें — बिना एन्क्रिप्शन वाला ws:// केवल इसी कंप्यूटर (localhost, 127.0.0.1) के लिए अनुमत है।</translation>
    </message>
    <message id="siteInUse">
        <source>In use: %1</source>
        <translation>उपयोग में: %1</translation>
    </message>
    <message id="siteTestBlocked">
        <source>Correct the other address above or choose a listed site to test the connection.</source>
        <translation>कनेक्शन जाँचने के लिए ऊपर का अन्य पता ठीक करें या सूची से कोई साइट चुनें।</translation>
    </message>
    <message id="protectionTitle">
        <source>Protection</source>
        <translation>सुरक्षा</translation>
    </message>
    <message id="maxPositionValue">
        <source>Max position value</source>
        <translation>अधिकतम पोज़िशन मूल्य</translation>
    </message>
    <message id="maxPositionHint">
        <source>Cap on the total position value per symbol</source>
        <translation>प्रति सिंबल कुल पोज़िशन मूल्य की ऊपरी सीमा</translation>
    </message>
    <message id="maxEntryValue">
        <source>Max entry value</source>
        <translation>अधिकतम एंट्री मूल्य</translation>
    </message>
    <message id="maxEntryHint">
        <source>Cap on a single entry (order) value</source>
        <translation>एक एंट्री (ऑर्डर) के मूल्य की ऊपरी सीमा</translation>
    </message>
    <message id="limitActive">
        <source>Limit active</source>
        <translation>सीमा सक्रिय</translation>
    </message>
    <message id="limitDisabled">
        <source>Empty — limit is off</source>
        <translation>खाली — सीमा बंद है</translation>
    </message>
    <message id="limitOf">
        <source>of %1</source>
        <extracomment>%1: amount</extracomment>
        <translation>/ %1</translation>
    </message>
    <message id="ofLimit">
        <source>of limit</source>
        <translation>सीमा का</translation>
    </message>
    <message id="usageOfLimit">
        <source>%1 of limit %2 USDT</source>
        <extracomment>%1: percentage used; %2: position limit. One whole caption: order the words as the language does</extracomment>
        <translation>%2 USDT की सीमा का %1</translation>
    </message>
    <message id="worstUsage">
        <source>Closest position to the limit</source>
        <translation>सीमा के सबसे नज़दीक पोज़िशन</translation>
    </message>
    <message id="limitScope">
        <source>Applies to USDT perpetuals only. Spot, inverse contracts and options are invisible to the app and are not limited.</source>
        <translation>केवल USDT परपेचुअल पर लागू होता है। स्पॉट, इनवर्स कॉन्ट्रैक्ट और ऑप्शन ऐप को दिखाई नहीं देते और सीमित नहीं होते।</translation>
    </message>
    <message id="basisHintNotional">
        <source>The limit caps the whole position value, leverage included — the same number as the “Value” column on the exchange. A %1 limit at 20x is %2 of your own money.</source>
        <extracomment>%1: limit; %2: own</extracomment>
        <translation>सीमा लीवरेज सहित पूरी पोज़िशन के मूल्य को सीमित करती है — यह वही संख्या है जो एक्सचेंज पर “मूल्य” कॉलम में दिखती है। 20x पर %1 की सीमा आपके अपने पैसे के %2 के बराबर है।</translation>
    </message>
    <message id="limitsApply">
        <source>Apply</source>
        <translation>लागू करें</translation>
    </message>
    <message id="limitsCancel">
        <source>Discard</source>
        <translation>बदलाव रद्द करें</translation>
    </message>
    <message id="limitsDirty">
        <source>Changes are not applied</source>
        <translation>बदलाव लागू नहीं हुए हैं</translation>
    </message>
    <message id="limitsDirtyHint">
        <source>Protection still runs on the previous values. Press “Apply”.</source>
        <translation>सुरक्षा अभी भी पिछले मानों पर चल रही है। “लागू करें” दबाएँ।</translation>
    </message>
    <message id="limitsNotApplied">
        <source>Not applied</source>
        <translation>लागू नहीं</translation>
    </message>
    <message id="cutTitle">
        <source>The new limit will cut open positions</source>
        <translation>नई सीमा खुली पोज़िशन घटाएगी</translation>
    </message>
    <message id="cutBody" numerus="yes">
        <source>It will cut %n positions at market by about %1 USDT.</source>
        <extracomment>%n: count (plural count); %1: amount</extracomment>
        <translation>
            <numerusform>यह %n पोज़िशन को मार्केट पर लगभग %1 USDT घटाएगी।</numerusform>
            <numerusform>यह %n पोज़िशनों को मार्केट पर लगभग %1 USDT घटाएगी।</numerusform>
        </translation>
    </message>
    <message id="cutTail">
        <source>Part of the volume closes at market — the loss gets realized. The numbers are approximate: the engine computes the exact size with lot-step rounding.</source>
        <translation>वॉल्यूम का एक हिस्सा मार्केट पर बंद होता है — नुकसान वास्तविक हो जाता है। आँकड़े अनुमानित हैं: इंजन लॉट स्टेप के अनुसार राउंड करके सटीक आकार निकालता है।</translation>
    </message>
    <message id="cutTitleOrders">
        <source>The new limits will change resting orders</source>
        <translation>नई सीमाएँ खुले ऑर्डर बदल देंगी</translation>
    </message>
    <message id="cutConfirmLegs" numerus="yes">
        <source>Cut %n positions</source>
        <extracomment>Button that applies limits which cut positions at market. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n पोज़िशन घटाएँ</numerusform>
            <numerusform>%n पोज़िशन घटाएँ</numerusform>
        </translation>
    </message>
    <message id="cutConfirmOrders" numerus="yes">
        <source>Change %n orders</source>
        <extracomment>Button that applies limits which shrink or cancel resting orders. %n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n ऑर्डर बदलें</numerusform>
            <numerusform>%n ऑर्डर बदलें</numerusform>
        </translation>
    </message>
    <message id="cutLineLong">
        <source>Long: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>लॉन्ग: बाज़ार भाव पर लगभग %1 USDT की कटौती (%2)</translation>
    </message>
    <message id="cutLineShort">
        <source>Short: cut at market by about %1 USDT (%2)</source>
        <extracomment>One line of the warning. %1: amount; %2: quantity with its coin, e.g. 0.368 BTC</extracomment>
        <translation>शॉर्ट: बाज़ार भाव पर लगभग %1 USDT की कटौती (%2)</translation>
    </message>
    <message id="cutLineBuyCancelled">
        <source>Buy order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>%1 का खरीद ऑर्डर: रद्द होगा</translation>
    </message>
    <message id="cutLineSellCancelled">
        <source>Sell order for %1: cancelled</source>
        <extracomment>One line of the warning. %1: the order's quantity with its coin</extracomment>
        <translation>%1 का बिक्री ऑर्डर: रद्द होगा</translation>
    </message>
    <message id="cutLineBuyShrunk">
        <source>Buy order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>%1 का खरीद ऑर्डर: घटाकर %2 किया जाएगा</translation>
    </message>
    <message id="cutLineSellShrunk">
        <source>Sell order for %1: shrunk to %2</source>
        <extracomment>One line of the warning. %1: the order's quantity now; %2: what it becomes (both with their coin)</extracomment>
        <translation>%1 का बिक्री ऑर्डर: घटाकर %2 किया जाएगा</translation>
    </message>
    <message id="limitBelowSmallest">
        <source>The smallest limit is 0.01 USDT.</source>
        <extracomment>Under a limit field whose value is positive but smaller</extracomment>
        <translation>सबसे छोटी सीमा 0.01 USDT है।</translation>
    </message>
    <message id="limitBelowAnyOrder">
        <source>Below 1 USDT no order fits under this limit: every new entry would be cancelled.</source>
        <extracomment>Under a limit field whose value is below 1 USDT</extracomment>
        <translation>1 USDT से कम पर कोई ऑर्डर इस सीमा में नहीं आता: हर नई एंट्री रद्द हो जाएगी।</translation>
    </message>
    <message id="cutLowLimitTitle">
        <source>This limit blocks every entry</source>
        <translation>यह सीमा हर एंट्री रोक देती है</translation>
    </message>
    <message id="cutLowLimitLine">
        <source>A limit below 1 USDT leaves room for no order: every new entry will be cancelled until you raise it.</source>
        <translation>1 USDT से कम की सीमा किसी ऑर्डर के लिए जगह नहीं छोड़ती: जब तक आप इसे नहीं बढ़ाते, हर नई एंट्री रद्द होगी।</translation>
    </message>
    <message id="cutLowLimitOrderLine">
        <source>No order fits under this limit: the smallest order your instruments allow is about %1 USDT. Every new entry will be cancelled until you raise it.</source>
        <extracomment>%1: amount</extracomment>
        <translation>इस सीमा में कोई ऑर्डर नहीं आता: आपके इंस्ट्रूमेंट्स का सबसे छोटा ऑर्डर लगभग %1 USDT है। जब तक आप सीमा नहीं बढ़ाते, हर नई एंट्री रद्द होगी।</translation>
    </message>
    <message id="applyAnyway">
        <source>Apply anyway</source>
        <translation>फिर भी लागू करें</translation>
    </message>
    <message id="protectionBlockedCredentials">
        <source>Protection needs API keys to work</source>
        <translation>सुरक्षा को काम करने के लिए API कुंजियाँ चाहिए</translation>
    </message>
    <message id="protectionBlockedHint">
        <source>Limits are not checked and positions are not reduced.</source>
        <translation>सीमाएँ जाँची नहीं जातीं और पोज़िशन घटाई नहीं जातीं।</translation>
    </message>
    <message id="protectionOpenKeys">
        <source>Enter API keys</source>
        <translation>API कुंजियाँ दर्ज करें</translation>
    </message>
    <message id="protProtecting">
        <source>Protection is working</source>
        <translation>सुरक्षा काम कर रही है</translation>
    </message>
    <message id="protConnecting">
        <source>Connecting…</source>
        <translation>कनेक्ट हो रहा है…</translation>
    </message>
    <message id="protDisconnected">
        <source>Not connected to the exchange</source>
        <translation>एक्सचेंज से कनेक्ट नहीं है</translation>
    </message>
    <message id="protError">
        <source>Connection error</source>
        <translation>कनेक्शन त्रुटि</translation>
    </message>
    <message id="protUnreliable">
        <source>Protection may not work — this version is not supported</source>
        <translation>सुरक्षा शायद काम न करे — यह संस्करण अब समर्थित नहीं है</translation>
    </message>
    <message id="protBlind">
        <source>Connected — waiting for the first answer from the exchange</source>
        <translation>कनेक्ट हो गया — एक्सचेंज के पहले जवाब का इंतज़ार है</translation>
    </message>
    <message id="protStale">
        <source>Protection cannot see the account — no update from the exchange</source>
        <translation>सुरक्षा खाता नहीं देख पा रही — एक्सचेंज से कोई अपडेट नहीं</translation>
    </message>
    <message id="protRestricted">
        <source>Protection is working · exits only until the restriction ends</source>
        <translation>सुरक्षा काम कर रही है · प्रतिबंध खत्म होने तक केवल पोज़िशन बंद करना</translation>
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
        <translation>%1 तक प्रतिबंधित · %2</translation>
    </message>
    <message id="restrictedShort">
        <source>Restricted · %1</source>
        <extracomment>Sidebar chip. %1: time left, e.g. 5 h 12 min</extracomment>
        <translation>प्रतिबंधित · %1</translation>
    </message>
    <message id="restrictedAccounts" numerus="yes">
        <source>%n accounts restricted</source>
        <translation>
            <numerusform>%n खाता प्रतिबंधित</numerusform>
            <numerusform>%n खाते प्रतिबंधित</numerusform>
        </translation>
    </message>
    <message id="restrictedByLoss">
        <source>The day’s loss reached the daily loss limit. Until the restriction ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>आज का घाटा दैनिक घाटा सीमा तक पहुँच गया। प्रतिबंध खत्म होने तक पोज़िशन खोलने या बढ़ाने वाले ऑर्डर रद्द होंगे; बंद करने, टेक-प्रॉफ़िट और स्टॉप-लॉस ऑर्डर बने रहेंगे।</translation>
    </message>
    <message id="restrictedByBreak">
        <source>You are taking a break. Until it ends, orders that open or add to a position are cancelled; exits, take-profit and stop-loss orders stay.</source>
        <extracomment>Why an account is restricted
May stay as written: take-profit, stop-loss</extracomment>
        <translation>आप ब्रेक पर हैं। इसके खत्म होने तक पोज़िशन खोलने या बढ़ाने वाले ऑर्डर रद्द होंगे; बंद करने, टेक-प्रॉफ़िट और स्टॉप-लॉस ऑर्डर बने रहेंगे।</translation>
    </message>
    <message id="countdownHours">
        <source>%1 h %2 min</source>
        <extracomment>Time left. %1: hours, %2: minutes
May stay as written: h, min</extracomment>
        <translation>%1 घं %2 मिनट</translation>
    </message>
    <message id="countdownMinutes">
        <source>%1 min</source>
        <extracomment>Time left. %1: minutes
May stay as written: min</extracomment>
        <translation>%1 मिनट</translation>
    </message>
    <message id="countdownUnderMinute">
        <source>under 1 min</source>
        <translation>1 मिनट से कम</translation>
    </message>
    <message id="dailyLossLimit">
        <source>Daily loss limit</source>
        <translation>दैनिक घाटा सीमा</translation>
    </message>
    <message id="dailyLossHint">
        <source>Once the day (since 00:00 UTC) loses this much, only exits until the day resets</source>
        <extracomment>Hint under the daily loss limit field
May stay as written: UTC</extracomment>
        <translation>दिन (00:00 UTC से) का घाटा इतना होते ही दिन बदलने तक केवल पोज़िशन बंद करना</translation>
    </message>
    <message id="dayGaugeTitle">
        <source>Today’s result against the daily loss limit</source>
        <translation>दैनिक घाटा सीमा के मुकाबले आज का नतीजा</translation>
    </message>
    <message id="dayGauge">
        <source>Today %1 / %2 · %3 · as of %4</source>
        <extracomment>%1: today's result, %2: the limit as a loss with USDT, %3: percent of the limit used, %4: time measured</extracomment>
        <translation>आज %1 / %2 · %3 · %4 तक</translation>
    </message>
    <message id="dayGaugeUnknown">
        <source>Today —, unknown since %1</source>
        <extracomment>%1: the time since which the result could not be measured</extracomment>
        <translation>आज —, %1 से अज्ञात</translation>
    </message>
    <message id="dayGaugeNotYet">
        <source>Today —, not measured yet</source>
        <translation>आज —, अभी मापा नहीं गया</translation>
    </message>
    <message id="limitPending">
        <source>Applies after the reset; until then %1</source>
        <extracomment>Under a limit whose looser value waits for the reset after a restriction. %1: what acts until then (an amount, or off)</extracomment>
        <translation>दिन बदलने के बाद लागू; तब तक %1</translation>
    </message>
    <message id="limitPendingOff">
        <source>off</source>
        <translation>बंद</translation>
    </message>
    <message id="loosenWhileRestricted">
        <source>While restricted, tighter values apply now; looser ones wait for the reset after the restriction.</source>
        <translation>प्रतिबंध के दौरान सख़्त मान तुरंत लागू होते हैं; ढीले मान प्रतिबंध के बाद दिन बदलने का इंतज़ार करते हैं।</translation>
    </message>
    <message id="takeBreak">
        <source>Take a break</source>
        <translation>ब्रेक लें</translation>
    </message>
    <message id="breakTitle">
        <source>Take a break from trading</source>
        <translation>ट्रेडिंग से ब्रेक</translation>
    </message>
    <message id="breakBody">
        <source>Until the break ends, every order that opens or adds to a position is cancelled; exits, take-profit and stop-loss orders stay. Limits can only be tightened meanwhile, and the keys and the account cannot be removed.</source>
        <extracomment>What a break does
May stay as written: take-profit, stop-loss</extracomment>
        <translation>ब्रेक खत्म होने तक पोज़िशन खोलने या बढ़ाने वाला हर ऑर्डर रद्द होगा; बंद करने, टेक-प्रॉफ़िट और स्टॉप-लॉस ऑर्डर बने रहेंगे। इस दौरान सीमाएँ केवल सख़्त की जा सकती हैं, और कुंजियाँ व खाता हटाए नहीं जा सकते।</translation>
    </message>
    <message id="breakOneHour">
        <source>1 hour</source>
        <translation>1 घंटा</translation>
    </message>
    <message id="breakFourHours">
        <source>4 hours</source>
        <translation>4 घंटे</translation>
    </message>
    <message id="breakUntilReset">
        <source>Until the day resets, %1</source>
        <extracomment>%1: the instant, e.g. 02:00 (00:00 UTC)</extracomment>
        <translation>दिन बदलने तक, %1</translation>
    </message>
    <message id="breakCannotUndo">
        <source>This cannot be undone: the break runs to its end.</source>
        <translation>इसे वापस नहीं लिया जा सकता: ब्रेक अंत तक चलेगा।</translation>
    </message>
    <message id="breakConfirm">
        <source>Start the break</source>
        <translation>ब्रेक शुरू करें</translation>
    </message>
    <message id="noticeDailyLoss">
        <source>The day’s loss nears its limit on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1 पर आज का घाटा सीमा के करीब</translation>
    </message>
    <message id="noticeRestricted">
        <source>Restricted to exits on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1 पर केवल पोज़िशन बंद करना</translation>
    </message>
    <message id="noticeRestrictionEnded">
        <source>Restriction ended on %1</source>
        <extracomment>Desktop notice title. %1: account label</extracomment>
        <translation>%1 पर प्रतिबंध खत्म</translation>
    </message>
    <message id="protWhyNoKeys">
        <source>no API keys</source>
        <translation>कोई API कुंजी नहीं</translation>
    </message>
    <message id="protWhyKeyRefused">
        <source>the exchange refused the API key</source>
        <translation>एक्सचेंज ने API कुंजी अस्वीकार कर दी</translation>
    </message>
    <message id="protWhyFailing">
        <source>connection error</source>
        <translation>कनेक्शन त्रुटि</translation>
    </message>
    <message id="protWhyNotConnected">
        <source>not connected to the exchange</source>
        <translation>एक्सचेंज से कनेक्ट नहीं है</translation>
    </message>
    <message id="protWhyBlind">
        <source>no answer from the exchange yet</source>
        <translation>एक्सचेंज ने अभी तक जवाब नहीं दिया</translation>
    </message>
    <message id="protWhyStale">
        <source>no update from the exchange</source>
        <translation>एक्सचेंज से कोई अपडेट नहीं</translation>
    </message>
    <message id="protWhySwitchOff">
        <source>protection is switched off</source>
        <translation>सुरक्षा बंद है</translation>
    </message>
    <message id="limitNotEnforced">
        <source>Not enforced — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>लागू नहीं — %1</translation>
    </message>
    <message id="limitUnreliable">
        <source>May not act — this version is not supported</source>
        <translation>शायद काम न करे — यह संस्करण अब समर्थित नहीं है</translation>
    </message>
    <message id="positionsNotVisible">
        <source>Positions are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>पोज़िशन नहीं दिख रहीं — %1</translation>
    </message>
    <message id="ordersNotVisible">
        <source>Orders are not visible — %1</source>
        <extracomment>%1: why</extracomment>
        <translation>ऑर्डर नहीं दिख रहे — %1</translation>
    </message>
    <message id="lastSeenAt">
        <source>last seen %1</source>
        <extracomment>%1: time</extracomment>
        <translation>आख़िरी बार %1 पर</translation>
    </message>
    <message id="statusProtectionUnreliable">
        <source>Protection may be unreliable — update the app</source>
        <translation>सुरक्षा शायद भरोसेमंद न हो — ऐप अपडेट करें</translation>
    </message>
    <message id="statusProtectionNone">
        <source>Protection is not working · 0 of %1</source>
        <extracomment>%1: totalCount</extracomment>
        <translation>सुरक्षा काम नहीं कर रही · %1 में से 0</translation>
    </message>
    <message id="protNoKeys">
        <source>No API keys</source>
        <translation>कोई API कुंजी नहीं</translation>
    </message>
    <message id="protNoLimits">
        <source>No limits set</source>
        <translation>कोई सीमा तय नहीं</translation>
    </message>
    <message id="protSwitchOff">
        <source>Protection switch is off</source>
        <translation>सुरक्षा स्विच बंद है</translation>
    </message>
    <message id="statusProtectionOn">
        <source>Protection is on</source>
        <translation>सुरक्षा चालू है</translation>
    </message>
    <message id="statusProtectionPartial">
        <source>Protection is partial · %1 of %2</source>
        <extracomment>%1: protectedCount; %2: totalCount</extracomment>
        <translation>सुरक्षा आंशिक है · %2 में से %1</translation>
    </message>
    <message id="statusProtectionFailed">
        <source>Protection is not working — error</source>
        <translation>सुरक्षा काम नहीं कर रही — त्रुटि</translation>
    </message>
    <message id="positionsTitle">
        <source>Open positions</source>
        <translation>खुली पोज़िशन</translation>
    </message>
    <message id="ordersTitle">
        <source>Active orders</source>
        <translation>सक्रिय ऑर्डर</translation>
    </message>
    <message id="eventsTitle">
        <source>What protection did</source>
        <translation>सुरक्षा ने क्या किया</translation>
    </message>
    <message id="colSymbol">
        <source>Symbol</source>
        <translation>सिंबल</translation>
    </message>
    <message id="colSize">
        <source>Size</source>
        <translation>आकार</translation>
    </message>
    <message id="colPrice">
        <source>Price</source>
        <translation>कीमत</translation>
    </message>
    <message id="colValue">
        <source>Value</source>
        <translation>मूल्य</translation>
    </message>
    <message id="colPnl">
        <source>PnL</source>
        <translation>लाभ/हानि</translation>
    </message>
    <message id="sideLong">
        <source>Long</source>
        <translation>लॉन्ग</translation>
    </message>
    <message id="sideShort">
        <source>Short</source>
        <translation>शॉर्ट</translation>
    </message>
    <message id="sideBuy">
        <source>Buy</source>
        <translation>खरीद</translation>
    </message>
    <message id="sideSell">
        <source>Sell</source>
        <translation>बिक्री</translation>
    </message>
    <message id="orderFilled">
        <source>filled</source>
        <translation>पूरा हुआ</translation>
    </message>
    <message id="orderMarket">
        <source>market</source>
        <translation>मार्केट</translation>
    </message>
    <message id="orderOverLimit">
        <source>Over the entry limit</source>
        <translation>एंट्री सीमा से ऊपर</translation>
    </message>
    <message id="orderOverLimitOf">
        <source>Over the entry limit · of %1 USDT</source>
        <extracomment>%1: entry limit. One whole tooltip: order the words as the language does</extracomment>
        <translation>%1 USDT की एंट्री सीमा से ऊपर</translation>
    </message>
    <message id="reduceOnly">
        <source>reduce-only</source>
        <translation>केवल घटाने वाला</translation>
    </message>
    <message id="reduceOnlyHint">
        <source>protection never touches these orders, they only reduce risk</source>
        <translation>सुरक्षा इन ऑर्डरों को कभी नहीं छूती, ये केवल जोखिम घटाते हैं</translation>
    </message>
    <message id="noPositions">
        <source>No open positions</source>
        <translation>कोई खुली पोज़िशन नहीं</translation>
    </message>
    <message id="noPositionsHint">
        <source>Positions show up here as soon as you enter the market</source>
        <translation>मार्केट में प्रवेश करते ही पोज़िशन यहाँ दिखने लगती हैं</translation>
    </message>
    <message id="noOrders">
        <source>No active orders</source>
        <translation>कोई सक्रिय ऑर्डर नहीं</translation>
    </message>
    <message id="noOrdersHint">
        <source>Orders that have not filled yet appear here</source>
        <translation>जो ऑर्डर अभी पूरे नहीं हुए, वे यहाँ दिखते हैं</translation>
    </message>
    <message id="noEvents">
        <source>No events yet</source>
        <translation>अभी कोई घटना नहीं</translation>
    </message>
    <message id="noEventsHint">
        <source>Every action shows up here: position reduced, order shrunk or cancelled</source>
        <translation>हर कार्रवाई यहाँ दिखती है: पोज़िशन घटाई गई, ऑर्डर छोटा या रद्द किया गया</translation>
    </message>
    <message id="eventAccountChanged">
        <source>API keys now point to a different account — earlier history was cleared</source>
        <translation>API कुंजियाँ अब किसी दूसरे खाते की ओर इशारा करती हैं — पिछला इतिहास साफ़ कर दिया गया</translation>
    </message>
    <message id="staleFor">
        <source>Data is stale — no update for %1</source>
        <extracomment>%1: age</extracomment>
        <translation>डेटा पुराना है — अपडेट हुए %1 हो गए</translation>
    </message>
    <message id="staleTooltip">
        <source>Last update: %1</source>
        <extracomment>%1: time</extracomment>
        <translation>पिछला अपडेट: %1</translation>
    </message>
    <message id="legOverLimit">
        <source>Over the limit</source>
        <translation>सीमा से ऊपर</translation>
    </message>
    <message id="legOverLimitCutting">
        <source>Over the limit — cutting</source>
        <translation>सीमा से ऊपर — घटाई जा रही है</translation>
    </message>
    <message id="cardUpdatedAt">
        <source>Updated %1</source>
        <extracomment>%1: time, or date and time</extracomment>
        <translation>%1 पर अपडेट</translation>
    </message>
    <message id="cardNotUpdated">
        <source>No update yet</source>
        <translation>अभी तक कोई अपडेट नहीं</translation>
    </message>
    <message id="secondsShort">
        <source>%1 s</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 सेकंड</translation>
    </message>
    <message id="minutesShort">
        <source>%1 min</source>
        <extracomment>%1: count</extracomment>
        <translation>%1 मि.</translation>
    </message>
    <message id="hoursMore">
        <source>over an hour</source>
        <translation>एक घंटे से ज़्यादा</translation>
    </message>
    <message id="errorPrefix">
        <source>Error: %1</source>
        <extracomment>%1: message</extracomment>
        <translation>त्रुटि: %1</translation>
    </message>
    <message id="retry">
        <source>Retry</source>
        <translation>फिर से कोशिश करें</translation>
    </message>
    <message id="settingsTitle">
        <source>Settings</source>
        <translation>सेटिंग्स</translation>
    </message>
    <message id="appearanceSection">
        <source>Appearance</source>
        <translation>रूप-रंग</translation>
    </message>
    <message id="theme">
        <source>Theme</source>
        <translation>थीम</translation>
    </message>
    <message id="themeSystem">
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message id="themeLight">
        <source>Light</source>
        <translation>हल्की</translation>
    </message>
    <message id="themeDark">
        <source>Dark</source>
        <translation>गहरी</translation>
    </message>
    <message id="language">
        <source>Interface language</source>
        <translation>इंटरफ़ेस की भाषा</translation>
    </message>
    <message id="languageSystem">
        <source>Same as system</source>
        <translation>सिस्टम जैसी</translation>
    </message>
    <message id="languageMachine">
        <source>machine</source>
        <translation>मशीनी</translation>
    </message>
    <message id="languageMachineNote">
        <source>Machine-translated, not reviewed by a native speaker. English and Russian are written by hand.</source>
        <translation>मशीनी अनुवाद, किसी मूल भाषी ने जाँचा नहीं है। अंग्रेज़ी और रूसी हाथ से लिखी गई हैं।</translation>
    </message>
    <message id="systemSection">
        <source>System</source>
        <translation>सिस्टम</translation>
    </message>
    <message id="autoStart">
        <source>Launch at login</source>
        <translation>लॉग इन पर शुरू करें</translation>
    </message>
    <message id="autoStartHint">
        <source>Protection is on before you open the terminal</source>
        <translation>टर्मिनल खोलने से पहले ही सुरक्षा चालू रहती है</translation>
    </message>
    <message id="autoStartUnavailable">
        <source>Not available on this system — missing permissions. Add the app to startup manually.</source>
        <translation>इस सिस्टम पर उपलब्ध नहीं — अनुमतियाँ नहीं हैं। ऐप को स्टार्टअप में हाथ से जोड़ें।</translation>
    </message>
    <message id="minimizeToTray">
        <source>Minimize to tray</source>
        <translation>ट्रे में छोटा करें</translation>
    </message>
    <message id="minimizeToTrayHint">
        <source>Closing hides the window — protection keeps running</source>
        <translation>बंद करने पर केवल विंडो छिपती है — सुरक्षा चलती रहती है</translation>
    </message>
    <message id="save">
        <source>Save</source>
        <translation>सहेजें</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>रद्द करें</translation>
    </message>
    <message id="streakHeadline" numerus="yes">
        <source>%n days without a breach</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>बिना उल्लंघन के %n दिन</numerusform>
            <numerusform>बिना उल्लंघन के %n दिन</numerusform>
        </translation>
    </message>
    <message id="streakBrokenHeadline">
        <source>The streak broke today</source>
        <translation>आज सिलसिला टूट गया</translation>
    </message>
    <message id="streakPausedHeadline">
        <source>Streak on hold</source>
        <translation>सिलसिला रुका हुआ है</translation>
    </message>
    <message id="streakPausedNote">
        <source>Protection is not running right now, so days are not being counted. What you have earned is kept and continues once protection is back.</source>
        <translation>सुरक्षा अभी नहीं चल रही, इसलिए दिन गिने नहीं जा रहे। अब तक के आपके दिन बने रहते हैं और सुरक्षा लौटते ही गिनती आगे बढ़ेगी।</translation>
    </message>
    <message id="streakBest" numerus="yes">
        <source>Best streak — %n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>सबसे लंबा सिलसिला — %n दिन</numerusform>
            <numerusform>सबसे लंबा सिलसिला — %n दिन</numerusform>
        </translation>
    </message>
    <message id="streakDaysShort" numerus="yes">
        <source>%n days</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>%n दिन</numerusform>
            <numerusform>%n दिन</numerusform>
        </translation>
    </message>
    <message id="msFirstDay">
        <source>First day under protection. The limit is set and the ceiling works.</source>
        <translation>सुरक्षा में पहला दिन। सीमा तय है और ऊपरी सीमा काम कर रही है।</translation>
    </message>
    <message id="msThree">
        <source>Three days in a row without a breach. That is no longer an accident.</source>
        <translation>लगातार तीन दिन बिना उल्लंघन के। अब यह संयोग नहीं है।</translation>
    </message>
    <message id="msWeek">
        <source>A full week without a single breach. The habit has started.</source>
        <translation>पूरा एक हफ़्ता, एक भी उल्लंघन नहीं। आदत शुरू हो गई है।</translation>
    </message>
    <message id="msTwoWeeks">
        <source>Two weeks. Entry size has stopped being a matter of mood.</source>
        <translation>दो हफ़्ते। एंट्री का आकार अब मूड पर निर्भर नहीं रहा।</translation>
    </message>
    <message id="msThreeWeeks">
        <source>Three weeks running. That is about how long it takes before the habit stops costing effort.</source>
        <translation>लगातार तीन हफ़्ते। किसी आदत को मेहनत माँगना बंद करने में लगभग इतना ही समय लगता है।</translation>
    </message>
    <message id="msMonth">
        <source>A month without a breach. Look at your limit — perhaps it is time to leave it alone rather than raise it.</source>
        <translation>एक महीना बिना उल्लंघन के। अपनी सीमा देखिए — शायद इसे बढ़ाने के बजाय अब वैसे ही छोड़ देने का समय है।</translation>
    </message>
    <message id="msTwoMonths">
        <source>Two months. The limiter barely intervenes any more — the work is yours, not its.</source>
        <translation>दो महीने। लिमिटर अब मुश्किल से दखल देता है — यह काम आपका है, उसका नहीं।</translation>
    </message>
    <message id="msHundred">
        <source>One hundred days. That is longer than most trading systems last.</source>
        <translation>सौ दिन। यह ज़्यादातर ट्रेडिंग सिस्टम की उम्र से ज़्यादा है।</translation>
    </message>
    <message id="msHalfYear">
        <source>Half a year without a breach. The market changed its mood several times; you did not.</source>
        <translation>छह महीने बिना उल्लंघन के। बाज़ार ने कई बार मूड बदला; आपने नहीं।</translation>
    </message>
    <message id="msYear">
        <source>A year without a breach. Nobody tells stories about streaks like this, because there is nothing to tell.</source>
        <translation>एक साल बिना उल्लंघन के। ऐसे सिलसिलों की कहानियाँ कोई नहीं सुनाता, क्योंकि सुनाने को कुछ होता ही नहीं।</translation>
    </message>
    <message id="recCleanDay">
        <source>Yesterday was a breach, today is clean. The count starts over.</source>
        <translation>कल उल्लंघन हुआ था, आज सब साफ़ है। गिनती फिर से शुरू होती है।</translation>
    </message>
    <message id="recRepeatTomorrow">
        <source>One day without a breach. That is the whole job — do the same tomorrow.</source>
        <translation>एक दिन बिना उल्लंघन के। पूरा काम बस इतना है — कल भी यही कीजिए।</translation>
    </message>
    <message id="recHabitStays">
        <source>The streak reset, the habit did not. Habits are counted in returns, not in days.</source>
        <translation>सिलसिला रीसेट हुआ, आदत नहीं। आदतें दिनों में नहीं, वापसी में गिनी जाती हैं।</translation>
    </message>
    <message id="recCameBackWithLimit">
        <source>You came back to the desk with a limit in place. That is the difference between a slip and a wipeout.</source>
        <translation>आप सीमा लगाए हुए डेस्क पर लौटे हैं। यही एक चूक और पूरी तबाही के बीच का फ़र्क है।</translation>
    </message>
    <message id="recFirstIsPriciest">
        <source>The first day after a breach is the expensive one. It gets cheaper from here.</source>
        <translation>उल्लंघन के बाद का पहला दिन सबसे महँगा होता है। यहाँ से यह सस्ता होता जाता है।</translation>
    </message>
    <message id="recCountedSeparately">
        <source>Yesterday is already counted. Today counts on its own.</source>
        <translation>कल पहले ही गिना जा चुका है। आज अपने आप में गिना जाता है।</translation>
    </message>
    <message id="stdHolding">
        <source>The limit is holding. Nothing to do — that is the result.</source>
        <translation>सीमा टिकी हुई है। करने को कुछ नहीं — यही नतीजा है।</translation>
    </message>
    <message id="stdNoIntervention">
        <source>Not a single intervention. You entered at the size you had chosen in advance.</source>
        <translation>एक भी दखल नहीं। आपने उसी आकार से एंट्री ली जो पहले से चुना था।</translation>
    </message>
    <message id="stdCalmBeatsLucky">
        <source>A calm day is worth more than a lucky one. Luck cannot be repeated on purpose.</source>
        <translation>शांत दिन किस्मत वाले दिन से ज़्यादा कीमती है। किस्मत जानबूझकर दोहराई नहीं जा सकती।</translation>
    </message>
    <message id="stdGrowsQuietly">
        <source>The streak grows for exactly as long as you do nothing extra.</source>
        <translation>सिलसिला ठीक तब तक बढ़ता है, जब तक आप कुछ अतिरिक्त नहीं करते।</translation>
    </message>
    <message id="stdNotNeeded">
        <source>The limiter was not needed today. That is how it should be most of the time.</source>
        <translation>आज लिमिटर की ज़रूरत नहीं पड़ी। ज़्यादातर समय ऐसा ही होना चाहिए।</translation>
    </message>
    <message id="stdSizeUnderControl">
        <source>Entry size is under control. It is the only thing that ever is.</source>
        <translation>एंट्री का आकार नियंत्रण में है। बस यही एक चीज़ कभी नियंत्रण में होती है।</translation>
    </message>
    <message id="stdYourRules">
        <source>You are trading by your own rules, not by the mood of the market.</source>
        <translation>आप अपने नियमों से ट्रेड कर रहे हैं, बाज़ार के मूड से नहीं।</translation>
    </message>
    <message id="stdCeilingUntested">
        <source>Another day when the ceiling did not have to be tested.</source>
        <translation>एक और दिन जब ऊपरी सीमा को परखने की ज़रूरत नहीं पड़ी।</translation>
    </message>
    <message id="stdBoringIsGood">
        <source>Discipline looks boring. Boring is good.</source>
        <translation>अनुशासन उबाऊ दिखता है। उबाऊ अच्छा है।</translation>
    </message>
    <message id="stdNothingHappened">
        <source>Nothing happened. The best news a trading day can bring.</source>
        <translation>कुछ नहीं हुआ। एक ट्रेडिंग दिन जो सबसे अच्छी खबर ला सकता है।</translation>
    </message>
    <message id="tipStepAway">
        <source>Close the terminal for fifteen minutes. No post-mortem, no analysis — just step away from the screen.</source>
        <translation>पंद्रह मिनट के लिए टर्मिनल बंद कर दीजिए। न समीक्षा, न विश्लेषण — बस स्क्रीन से दूर हट जाइए।</translation>
    </message>
    <message id="tipWalk">
        <source>Take a walk without your phone. Twenty minutes on foot bring your arithmetic back.</source>
        <translation>फ़ोन के बिना टहलने जाइए। बीस मिनट पैदल चलना आपका हिसाब-किताब वापस ले आता है।</translation>
    </message>
    <message id="tipDontRaise">
        <source>Do not raise the limit today. Right after a breach it is not judgement that wants a higher ceiling.</source>
        <translation>आज सीमा मत बढ़ाइए। उल्लंघन के ठीक बाद ऊँची सीमा विवेक नहीं चाहता।</translation>
    </message>
    <message id="tipWriteDown">
        <source>Write down what happened in the minute before you entered. Not on the chart — inside you.</source>
        <translation>लिखिए कि एंट्री से पहले के एक मिनट में क्या हुआ था। चार्ट पर नहीं — अपने भीतर।</translation>
    </message>
    <message id="tipWaterFood">
        <source>Drink water and eat something. Hunger and dehydration shrink your horizon to a single candle.</source>
        <translation>पानी पीजिए और कुछ खा लीजिए। भूख और पानी की कमी आपकी नज़र को एक कैंडल तक सिकोड़ देती है।</translation>
    </message>
    <message id="tipCalmSize">
        <source>Look at the entry size you set a week ago. A calm person chose that number.</source>
        <translation>एक हफ़्ते पहले तय किया एंट्री का आकार देखिए। वह संख्या एक शांत व्यक्ति ने चुनी थी।</translation>
    </message>
    <message id="tipDataNotVerdict">
        <source>A breach is data, not a verdict. The limiter exists so that breaking down costs you less.</source>
        <translation>उल्लंघन एक डेटा है, फ़ैसला नहीं। लिमिटर इसलिए है ताकि बिखर जाना आपको कम महँगा पड़े।</translation>
    </message>
    <message id="tipNoRevenge">
        <source>Do not try to win it back today. Revenge trading is the same entry, only bigger.</source>
        <translation>आज नुकसान वापस पाने की कोशिश मत कीजिए। बदले की ट्रेडिंग वही एंट्री है, बस बड़ी।</translation>
    </message>
    <message id="tipSleep">
        <source>Count the hours you slept. Under six, and the trading day is over.</source>
        <translation>गिनिए कि आप कितने घंटे सोए। छह से कम, तो ट्रेडिंग का दिन खत्म।</translation>
    </message>
    <message id="tipSayAloud">
        <source>Say out loud how much you are willing to lose today. Out loud — said silently, the number drifts.</source>
        <translation>ज़ोर से बोलिए कि आज आप कितना गँवाने को तैयार हैं। ज़ोर से — मन में कहने पर संख्या खिसक जाती है।</translation>
    </message>
    <message id="tipPhoneAway">
        <source>Take your phone to another room for an hour. Do not switch it off — carry it away.</source>
        <translation>एक घंटे के लिए फ़ोन को दूसरे कमरे में रख आइए। बंद मत कीजिए — दूर रख आइए।</translation>
    </message>
    <message id="tipThirdTime">
        <source>If this is the third breach this week, the market is not the problem. Cut the limit to a size you will not miss.</source>
        <translation>अगर इस हफ़्ते यह तीसरा उल्लंघन है, तो समस्या बाज़ार नहीं है। सीमा को उतना घटाइए जितने की कमी आपको न खले।</translation>
    </message>
    <message id="updateAction">
        <source>Update</source>
        <translation>अपडेट करें</translation>
    </message>
    <message id="updateAvailable">
        <source>Version %1 is available</source>
        <extracomment>%1: version</extracomment>
        <translation>संस्करण %1 उपलब्ध है</translation>
    </message>
    <message id="updateNotes">
        <source>What is new</source>
        <translation>नया क्या है</translation>
    </message>
    <message id="updateDialogTitle">
        <source>The app will close during the update</source>
        <translation>अपडेट के दौरान ऐप बंद हो जाएगा</translation>
    </message>
    <message id="updateDialogBody">
        <source>While you install the new version the app is not running: limits are not checked and positions are not reduced. Pick a moment when that is acceptable.</source>
        <translation>जब तक आप नया संस्करण इंस्टॉल करते हैं, ऐप नहीं चलता: सीमाएँ जाँची नहीं जातीं और पोज़िशन घटाई नहीं जातीं। ऐसा समय चुनिए जब यह स्वीकार्य हो।</translation>
    </message>
    <message id="updateDialogPositions" numerus="yes">
        <source>You have %n open positions right now.</source>
        <extracomment>%n: count (plural count)</extracomment>
        <translation>
            <numerusform>अभी आपकी %n पोज़िशन खुली है।</numerusform>
            <numerusform>अभी आपकी %n पोज़िशन खुली हैं।</numerusform>
        </translation>
    </message>
    <message id="updateDialogOpen">
        <source>Open the download page</source>
        <translation>डाउनलोड पेज खोलें</translation>
    </message>
    <message id="updateUnsupportedTitle">
        <source>This version may not protect you</source>
        <translation>यह संस्करण शायद आपकी सुरक्षा न करे</translation>
    </message>
    <message id="updateUnsupportedBody">
        <source>Version %1 has a known defect: limits may fail to fire while the app still looks healthy. Update before you open new positions.</source>
        <extracomment>%1: version</extracomment>
        <translation>संस्करण %1 में एक ज्ञात खामी है: ऐप ठीक दिखते हुए भी सीमाएँ शायद काम न करें। नई पोज़िशन खोलने से पहले अपडेट करें।</translation>
    </message>
    <message id="saveFailedNotice">
        <source>Changes cannot be saved: %1. They will be lost when the program exits.</source>
        <extracomment>%1: reason</extracomment>
        <translation>बदलाव सहेजे नहीं जा सकते: %1। प्रोग्राम बंद होने पर ये बदलाव खो जाएँगे।</translation>
    </message>
    <message id="saveFailedUnreadable">
        <source>the settings file could not be read at start</source>
        <translation>शुरू होते समय सेटिंग्स फ़ाइल पढ़ी नहीं जा सकी</translation>
    </message>
    <message id="saveFailedFolderMissing">
        <source>the data folder cannot be created</source>
        <translation>डेटा फ़ोल्डर नहीं बनाया जा सकता</translation>
    </message>
    <message id="saveFailedFolderReadOnly">
        <source>the data folder is write-protected</source>
        <translation>डेटा फ़ोल्डर में लिखने की अनुमति नहीं है</translation>
    </message>
    <message id="saveFailedDiskFull">
        <source>the disk is full</source>
        <translation>डिस्क भर गई है</translation>
    </message>
    <message id="saveFailedWrite">
        <source>the settings file cannot be written</source>
        <translation>सेटिंग्स फ़ाइल में लिखा नहीं जा सकता</translation>
    </message>
    <message id="msgOrderOverEntry">
        <source>Order %1 for %2 is over the entry limit %3</source>
        <extracomment>%1: symbol; %2: the order's value with USDT; %3: entry limit with USDT. First half of an event, the action follows after a dash</extracomment>
        <translation>%2 का ऑर्डर %1 एंट्री सीमा %3 से अधिक है</translation>
    </message>
    <message id="msgOrderRaisesPosition">
        <source>Order %1 for %2 would raise the position to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>%2 का ऑर्डर %1 पोज़िशन को %3 तक बढ़ा देगा, जबकि पोज़िशन सीमा %4 है</translation>
    </message>
    <message id="msgOrderRaisesCutPosition">
        <source>Order %1 for %2 would raise the position, once cut, to %3 with a position limit of %4</source>
        <extracomment>%1: symbol; %2: the order's value; %3: the position it would make from the leg as this pass's cut leaves it; %4: position limit (all with USDT). First half of an event</extracomment>
        <translation>ऑर्डर %1 (%2) कटौती के बाद पोज़िशन को %3 तक बढ़ा देगा, पोज़िशन सीमा %4 है</translation>
    </message>
    <message id="msgOrderOpensPosition">
        <source>Order %1 for %2 would open a position over the position limit %3</source>
        <extracomment>%1: symbol; %2: the order's value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>%2 का ऑर्डर %1 पोज़िशन सीमा %3 से बड़ी पोज़िशन खोल देगा</translation>
    </message>
    <message id="msgOrderShrunk">
        <source>reducing the order to %1 (%2 instead of %3)</source>
        <extracomment>%1: new value with USDT; %2: new quantity with its coin; %3: old quantity. Second half of an event: what the guard does</extracomment>
        <translation>ऑर्डर को %1 तक घटा रहा हूँ (%3 के बजाय %2)</translation>
    </message>
    <message id="msgOrderCancelled">
        <source>cancelling the order (%1)</source>
        <extracomment>%1: quantity with its coin. Second half of an event</extracomment>
        <translation>ऑर्डर रद्द कर रहा हूँ (%1)</translation>
    </message>
    <message id="msgOrderCancelledBelowMinLot">
        <source>the allowed size is below the minimum lot %1, cancelling the order (%2)</source>
        <extracomment>%1: minimum lot; %2: the order's quantity (both with the coin). Second half of an event</extracomment>
        <translation>अनुमत आकार न्यूनतम लॉट %1 से कम है, ऑर्डर रद्द कर रहा हूँ (%2)</translation>
    </message>
    <message id="msgOrderCancelledAlreadyFilled">
        <source>%1 already filled and cannot be reduced, cancelling the unfilled rest (%2)</source>
        <extracomment>%1: filled quantity; %2: unfilled rest (both with the coin). Second half of an event</extracomment>
        <translation>%1 पहले ही भर चुका है और घटाया नहीं जा सकता, बचा हुआ अपूर्ण हिस्सा रद्द कर रहा हूँ (%2)</translation>
    </message>
    <message id="msgPositionOverLimit">
        <source>Position %1 of %2 is over the position limit %3</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit (with USDT). First half of an event</extracomment>
        <translation>%2 की पोज़िशन %1 पोज़िशन सीमा %3 से अधिक है</translation>
    </message>
    <message id="msgPositionOverBoth">
        <source>Position %1 of %2 is over the position limit %3 (its entry is over the entry limit %4 too)</source>
        <extracomment>%1: symbol; %2: position value; %3: position limit; %4: entry limit (with USDT). First half of an event</extracomment>
        <translation>%2 की पोज़िशन %1 पोज़िशन सीमा %3 से अधिक है (एंट्री भी एंट्री सीमा %4 से अधिक है)</translation>
    </message>
    <message id="msgEntryOverLimit">
        <source>Entry in %1 of %2 is over the entry limit %3, the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit (with USDT). First half of an event</extracomment>
        <translation>%1 में %2 की एंट्री एंट्री सीमा %3 से अधिक है, मार्केट ऑर्डर को समय पर रोका नहीं जा सका</translation>
    </message>
    <message id="msgEntryOverBoth">
        <source>Entry in %1 of %2 is over the entry limit %3 (the position is over the position limit %4 too), the market order could not be caught in time</source>
        <extracomment>%1: symbol; %2: entry value; %3: entry limit; %4: position limit (with USDT). First half of an event</extracomment>
        <translation>%1 में %2 की एंट्री एंट्री सीमा %3 से अधिक है (पोज़िशन भी पोज़िशन सीमा %4 से अधिक है), मार्केट ऑर्डर को समय पर रोका नहीं जा सका</translation>
    </message>
    <message id="msgPositionReduced">
        <source>reducing it by %1 (%2)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>%1 घटा रहा हूँ (%2)</translation>
    </message>
    <message id="msgPositionReducedAtMinLot">
        <source>reducing it by %1 (%2, the minimum lot)</source>
        <extracomment>%1: value cut with USDT; %2: quantity cut with its coin. Second half of an event</extracomment>
        <translation>%1 घटा रहा हूँ (%2, न्यूनतम लॉट)</translation>
    </message>
    <message id="msgPositionClosedWhole">
        <source>the rest would be below the minimum lot %1, closing the whole position for %2 (%3)</source>
        <extracomment>%1: minimum lot with its coin; %2: value closed with USDT; %3: quantity closed. Second half of an event</extracomment>
        <translation>बचा हिस्सा न्यूनतम लॉट %1 से कम रह जाता, पूरी पोज़िशन %2 पर बंद कर रहा हूँ (%3)</translation>
    </message>
    <message id="msgSkipPositionNoValue">
        <source>Position %1: neither its value nor a price is known — skipped</source>
        <extracomment>%1: symbol</extracomment>
        <translation>पोज़िशन %1: न मूल्य पता है, न कीमत — छोड़ दिया</translation>
    </message>
    <message id="msgSkipPositionWithinTolerance">
        <source>Position %1 of %2 is within the %3 tolerance of the limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: position value; %3: tolerance in per cent; %4: position limit</extracomment>
        <translation>%2 की पोज़िशन %1 सीमा %4 की %3 सहनशीलता के भीतर है — छुआ नहीं</translation>
    </message>
    <message id="msgSkipEntryWithinTolerance">
        <source>Entry in %1 of %2 is within the %3 tolerance of the entry limit %4 — left alone</source>
        <extracomment>%1: symbol; %2: entry value; %3: tolerance in per cent; %4: entry limit</extracomment>
        <translation>%1 में %2 की एंट्री एंट्री सीमा %4 की %3 सहनशीलता के भीतर है — छुआ नहीं</translation>
    </message>
    <message id="msgSkipPositionNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — the reduction was skipped so as not to send an order the exchange would reject</source>
        <extracomment>%1: symbol</extracomment>
        <translation>%1 के लिए ट्रेडिंग नियम नहीं हैं (लॉट चरण और न्यूनतम आकार) — कटौती छोड़ दी, ताकि ऐसा ऑर्डर न भेजा जाए जिसे एक्सचेंज अस्वीकार कर दे</translation>
    </message>
    <message id="msgSkipOrderReduces">
        <source>Order %1 in %2 reduces the position — left alone</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2 पर ऑर्डर %1 पोज़िशन घटाता है — छुआ नहीं</translation>
    </message>
    <message id="msgSkipOrderNoPrice">
        <source>Order %1 in %2: its price is unknown (a market order with no position and no last price) — skipped</source>
        <extracomment>%1: order id; %2: symbol</extracomment>
        <translation>%2 पर ऑर्डर %1: कीमत अज्ञात (बिना पोज़िशन और बिना अंतिम कीमत वाला मार्केट ऑर्डर) — छोड़ दिया</translation>
    </message>
    <message id="msgSkipOrderWithinTolerance">
        <source>Order %1 in %2 for %3 is within the %4 tolerance of the limit — left alone</source>
        <extracomment>%1: order id; %2: symbol; %3: the order's value with USDT; %4: tolerance in per cent</extracomment>
        <translation>%2 पर %3 का ऑर्डर %1 सीमा की %4 सहनशीलता के भीतर है — छुआ नहीं</translation>
    </message>
    <message id="msgSkipOrderNoRules">
        <source>No trading rules for %1 (lot step and minimum size) — order %2 skipped</source>
        <extracomment>%1: symbol; %2: order id</extracomment>
        <translation>%1 के लिए ट्रेडिंग नियम नहीं हैं (लॉट चरण और न्यूनतम आकार) — ऑर्डर %2 छोड़ दिया</translation>
    </message>
    <message id="msgActionFailed">
        <source>%1 — failed: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: why it failed</extracomment>
        <translation>%1 — विफल: %2</translation>
    </message>
    <message id="msgActionOutcomeUnknown">
        <source>%1 — the connection was lost, the outcome is unknown, checking: %2</source>
        <extracomment>%1: what the guard did (a whole event); %2: what went wrong</extracomment>
        <translation>%1 — कनेक्शन टूट गया, परिणाम अज्ञात, जाँच रहा हूँ: %2</translation>
    </message>
    <message id="msgActionFilledFirst">
        <source>%1 — the order filled first, the position limit takes over from here</source>
        <extracomment>%1: what the guard did (a whole event)</extracomment>
        <translation>%1 — ऑर्डर पहले ही भर गया, आगे पोज़िशन सीमा लागू होगी</translation>
    </message>
    <message id="msgEngineFailed">
        <source>Limit engine: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>सीमा इंजन: %1</translation>
    </message>
    <message id="msgConnectFailed">
        <source>Connection failed: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>कनेक्शन विफल: %1</translation>
    </message>
    <message id="msgPollFailed">
        <source>Exchange poll: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>एक्सचेंज से पूछताछ: %1</translation>
    </message>
    <message id="msgPositionStreamFailed">
        <source>Position stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>पोज़िशन स्ट्रीम: %1</translation>
    </message>
    <message id="msgOrderStreamFailed">
        <source>Order stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>ऑर्डर स्ट्रीम: %1</translation>
    </message>
    <message id="msgStatusStreamFailed">
        <source>Status stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>स्थिति स्ट्रीम: %1</translation>
    </message>
    <message id="msgLimitsUnreadable">
        <source>A saved limit does not read as a number: %1 — the limit is not in force, set the limits again</source>
        <extracomment>%1: each unreadable limit as its name = stored text</extracomment>
        <translation>सहेजी गई सीमा संख्या के रूप में नहीं पढ़ी जाती: %1 — सीमा लागू नहीं है, सीमाएँ फिर से तय करें</translation>
    </message>
    <message id="msgKeysNotSaved">
        <source>The keys could not be saved: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>कुंजियाँ सहेजी नहीं जा सकीं: %1</translation>
    </message>
    <message id="msgKeyReadOnly">
        <source>This API key is read-only: the guard could not cancel orders or cut positions with it. Create a key with read-write access and the Orders and Positions permissions for contracts, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permissions of contracts as the exchange names them</extracomment>
        <translation>यह API कुंजी केवल पढ़ने के लिए है: इससे सुरक्षा ऑर्डर रद्द नहीं कर सकती और पोज़िशन नहीं घटा सकती। पढ़ने-लिखने की पहुँच और कॉन्ट्रैक्ट के लिए ऑर्डर व पोज़िशन अनुमतियों वाली कुंजी बनाएँ, फिर कनेक्शन दोबारा जाँचें।</translation>
    </message>
    <message id="msgKeyPermissionsMissing">
        <source>The API key lacks the contract permission the guard needs: %1. Enable it in the key's settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the missing permissions of contracts as the exchange names them (Orders, Positions)</extracomment>
        <translation>API कुंजी में सुरक्षा के लिए ज़रूरी कॉन्ट्रैक्ट अनुमति नहीं है: %1। एक्सचेंज पर कुंजी की सेटिंग में इसे चालू करें, फिर कनेक्शन दोबारा जाँचें।</translation>
    </message>
    <message id="msgAccountGuarded">
        <source>This exchange account is already guarded by the card “%1”. One exchange account has one card: use that card, or enter the keys of another account.</source>
        <extracomment>Advice: what is wrong and what to do. %1: the name of the other account card</extracomment>
        <translation>इस एक्सचेंज खाते की सुरक्षा पहले से कार्ड “%1” कर रहा है। एक एक्सचेंज खाते का एक ही कार्ड होता है: वही कार्ड इस्तेमाल करें या किसी दूसरे खाते की कुंजियाँ डालें।</translation>
    </message>
    <message id="msgExchangeRefused">
        <source>the exchange refused</source>
        <translation>एक्सचेंज ने मना किया</translation>
    </message>
    <message id="msgFailureUnknown">
        <source>unknown error</source>
        <translation>अज्ञात त्रुटि</translation>
    </message>
    <message id="msgFailureSecretStore">
        <source>the system keyring is unavailable: %1</source>
        <extracomment>%1: the system's own words</extracomment>
        <translation>सिस्टम का कुंजी भंडार उपलब्ध नहीं है: %1</translation>
    </message>
    <message id="msgKeyNotFound">
        <source>The exchange does not know this API key: it was deleted or created on another site of the exchange. Check the site chosen in the API keys section, or paste the key again.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>एक्सचेंज इस API कुंजी को नहीं पहचानता: यह हटा दी गई है या एक्सचेंज की किसी दूसरी साइट पर बनी है। API कुंजियाँ अनुभाग में चुनी गई साइट जाँचें या कुंजी फिर से चिपकाएँ।</translation>
    </message>
    <message id="msgSecretMismatch">
        <source>The secret does not match the API key. Paste the secret again, exactly as the exchange showed it when the key was created.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>सीक्रेट इस API कुंजी से मेल नहीं खाता। सीक्रेट फिर से चिपकाएँ, ठीक वैसे ही जैसे कुंजी बनाते समय एक्सचेंज ने दिखाया था।</translation>
    </message>
    <message id="msgPermissionMissing">
        <source>The API key lacks the permission the guard needs: Orders and Positions for contracts. Enable it in the key’s settings at the exchange, then test the connection again.</source>
        <extracomment>Advice: what is wrong and what to do. Orders and Positions: the permission of contracts as the exchange names it</extracomment>
        <translation>API कुंजी में ज़रूरी अनुमति नहीं है: कॉन्ट्रैक्ट के लिए ऑर्डर और पोज़िशन। एक्सचेंज पर कुंजी की सेटिंग में इसे चालू करें, फिर कनेक्शन दोबारा जाँचें।</translation>
    </message>
    <message id="msgIpNotAllowed">
        <source>This computer’s IP address is not on the key’s allow-list. Add it in the key’s settings at the exchange, or use a key without an IP restriction.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>इस कंप्यूटर का IP पता कुंजी की अनुमत सूची में नहीं है। एक्सचेंज पर कुंजी की सेटिंग में इसे जोड़ें या बिना IP प्रतिबंध वाली कुंजी इस्तेमाल करें।</translation>
    </message>
    <message id="msgKeyExpired">
        <source>The API key has expired. Create a new key at the exchange and enter it in the API keys section.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>API कुंजी की अवधि समाप्त हो गई है। एक्सचेंज पर नई कुंजी बनाएँ और उसे API कुंजियाँ अनुभाग में दर्ज करें।</translation>
    </message>
    <message id="msgClockOutOfSync">
        <source>The computer’s clock is out of sync with the exchange; resyncing and retrying. If this repeats, turn on automatic time in the system settings.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>कंप्यूटर की घड़ी एक्सचेंज से मेल नहीं खाती; फिर से मिला रहा हूँ और दोबारा कोशिश कर रहा हूँ। अगर यह दोहराता रहे, तो सिस्टम सेटिंग में अपने-आप समय सेट होना चालू करें।</translation>
    </message>
    <message id="msgRateLimited">
        <source>The exchange’s request limit was reached; retrying shortly. Nothing to do unless this keeps repeating.</source>
        <extracomment>Advice: what is wrong and what is being done</extracomment>
        <translation>एक्सचेंज की अनुरोध सीमा पूरी हो गई; थोड़ी देर में दोबारा कोशिश होगी। जब तक यह लगातार न दोहराए, कुछ करने की ज़रूरत नहीं।</translation>
    </message>
    <message id="msgRefusal">
        <source>the exchange refused: %1 (code %2)</source>
        <extracomment>%1: the exchange's own words; %2: its code</extracomment>
        <translation>एक्सचेंज ने मना किया: %1 (कोड %2)</translation>
    </message>
    <message id="msgSiteRefusesAddress">
        <source>The exchange site refuses connections from this address (HTTP 403). Choose another site in the API keys section: the one your account was created on.</source>
        <extracomment>Advice: what is wrong and what to do</extracomment>
        <translation>एक्सचेंज की साइट इस पते से कनेक्शन अस्वीकार करती है (HTTP 403)। API कुंजियाँ अनुभाग में दूसरी साइट चुनें: वही जिस पर आपका खाता बना था।</translation>
    </message>
    <message id="msgHttpError">
        <source>the exchange answered HTTP %1</source>
        <extracomment>%1: HTTP status</extracomment>
        <translation>एक्सचेंज ने HTTP %1 लौटाया</translation>
    </message>
    <message id="msgHttpErrorText">
        <source>the exchange answered HTTP %1: %2</source>
        <extracomment>%1: HTTP status; %2: the exchange's own words</extracomment>
        <translation>एक्सचेंज ने HTTP %1 लौटाया: %2</translation>
    </message>
    <message id="msgRedirect">
        <source>the exchange answered with a redirect to %1 — not followed</source>
        <extracomment>%1: address</extracomment>
        <translation>एक्सचेंज ने %1 पर रीडायरेक्ट लौटाया — उसका पालन नहीं किया</translation>
    </message>
    <message id="msgAuthFailure">
        <source>%1 — check the API key and its permissions</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>%1 — API कुंजी और उसकी अनुमतियाँ जाँचें</translation>
    </message>
    <message id="msgNoKey">
        <source>no API key is set</source>
        <translation>कोई API कुंजी सेट नहीं है</translation>
    </message>
    <message id="msgClientClosed">
        <source>the connection to the exchange is closed</source>
        <translation>एक्सचेंज से कनेक्शन बंद है</translation>
    </message>
    <message id="msgTimeout">
        <source>no answer within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 के भीतर कोई जवाब नहीं</translation>
    </message>
    <message id="msgAnswerTooLarge">
        <source>the exchange’s answer is larger than %1 MiB</source>
        <extracomment>%1: size</extracomment>
        <translation>एक्सचेंज का जवाब %1 MiB से बड़ा है</translation>
    </message>
    <message id="msgAnswerTooDeep">
        <source>broken exchange answer: nesting deeper than %1</source>
        <extracomment>%1: depth</extracomment>
        <translation>एक्सचेंज का जवाब खराब है: नेस्टिंग %1 से गहरी है</translation>
    </message>
    <message id="msgBadAnswer">
        <source>broken exchange answer</source>
        <translation>एक्सचेंज का जवाब खराब है</translation>
    </message>
    <message id="msgTooManyPages">
        <source>the list did not fit into %1 pages — the snapshot may be incomplete</source>
        <extracomment>%1: page count</extracomment>
        <translation>सूची %1 पेज में नहीं समाई — स्नैपशॉट अधूरा हो सकता है</translation>
    </message>
    <message id="msgKeyCheckFailed">
        <source>the key check did not pass</source>
        <translation>कुंजी जाँच सफल नहीं हुई</translation>
    </message>
    <message id="msgAmendNotSmaller">
        <source>change of the order refused: the new size is not smaller than the current one</source>
        <translation>ऑर्डर में बदलाव अस्वीकार: नया आकार मौजूदा से छोटा नहीं है</translation>
    </message>
    <message id="msgStreamLoginRefused">
        <source>stream login refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>स्ट्रीम में लॉगिन अस्वीकार: %1</translation>
    </message>
    <message id="msgStreamSubscribeRefused">
        <source>stream subscription refused: %1</source>
        <extracomment>%1: the exchange's own words</extracomment>
        <translation>स्ट्रीम की सदस्यता अस्वीकार: %1</translation>
    </message>
    <message id="msgStreamFailed">
        <source>stream: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>स्ट्रीम: %1</translation>
    </message>
    <message id="msgStreamConnectTimeout">
        <source>could not connect within %1</source>
        <extracomment>%1: time with its unit</extracomment>
        <translation>%1 के भीतर कनेक्ट नहीं हो सका</translation>
    </message>
    <message id="msgStreamClosedByExchange">
        <source>the exchange closed the connection</source>
        <translation>एक्सचेंज ने कनेक्शन बंद कर दिया</translation>
    </message>
    <message id="msgStreamLoginUnanswered">
        <source>the stream login got no answer</source>
        <translation>स्ट्रीम लॉगिन का कोई जवाब नहीं</translation>
    </message>
    <message id="msgStreamSilent">
        <source>the exchange is not answering</source>
        <translation>एक्सचेंज जवाब नहीं दे रहा</translation>
    </message>
    <message id="trayShow">
        <source>Show</source>
        <extracomment>Tray menu: brings the window back</extracomment>
        <translation>दिखाएँ</translation>
    </message>
    <message id="trayQuit">
        <source>Quit</source>
        <extracomment>Tray menu: ends the program</extracomment>
        <translation>बाहर निकलें</translation>
    </message>
    <message id="eventsShownOf">
        <source>%1 of %2</source>
        <extracomment>Events header when the list shows fewer than the journal holds: %1 shown, %2 in all</extracomment>
        <translation>%2 में से %1</translation>
    </message>
    <message id="exportJournal">
        <source>Export journal…</source>
        <extracomment>Account menu: saves the account's journal to a file</extracomment>
        <translation>जर्नल निर्यात करें…</translation>
    </message>
    <message id="exportJournalTitle">
        <source>Export the journal as CSV</source>
        <extracomment>Title of the file dialog of the journal export. May stay as written: CSV</extracomment>
        <translation>जर्नल को CSV के रूप में निर्यात करें</translation>
    </message>
    <message id="exportJournalFailed">
        <source>The journal could not be written to %1: %2</source>
        <extracomment>%1: the file path; %2: the system's reason</extracomment>
        <translation>जर्नल %1 में नहीं लिखा जा सका: %2</translation>
    </message>
    <message id="exportJournalPath">
        <source>Save to file</source>
        <extracomment>Journal export dialog: the field with the path of the file; a bare name goes to the Documents folder</extracomment>
        <translation>फ़ाइल में सहेजें</translation>
    </message>
    <message id="msgLinkLost">
        <source>No connection to the exchange, protection is not working: %1</source>
        <extracomment>%1: what went wrong</extracomment>
        <translation>एक्सचेंज से कनेक्शन नहीं है, सुरक्षा काम नहीं कर रही: %1</translation>
    </message>
    <message id="msgLinkRestored">
        <source>Connection to the exchange is back, protection works again; it was down for %1</source>
        <extracomment>%1: how long the connection was down</extracomment>
        <translation>एक्सचेंज से कनेक्शन वापस आ गया, सुरक्षा फिर से काम कर रही है; रुकावट %1</translation>
    </message>
    <message id="msgFailuresRepeated">
        <source>×%1 in %2</source>
        <extracomment>%1: how many failures, %2: over how long</extracomment>
        <translation>%2 में ×%1</translation>
    </message>
    <message id="noticeCut">
        <source>Position cut on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 पर पोज़िशन घटाई गई</translation>
    </message>
    <message id="noticeOrderChanged">
        <source>Order shrunk or cancelled on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 पर ऑर्डर घटाया या रद्द किया गया</translation>
    </message>
    <message id="noticeOrdersChanged">
        <source>%1 orders shrunk or cancelled on %2</source>
        <extracomment>Desktop notice title. %1: how many orders (two or more), %2: account name</extracomment>
        <translation>%2 पर %1 ऑर्डर घटाए या रद्द किए गए</translation>
    </message>
    <message id="noticeOutcomeUnknown">
        <source>Outcome unknown on %1</source>
        <extracomment>Desktop notice title: an action was sent but its answer was lost. %1: account name</extracomment>
        <translation>%1 पर परिणाम अज्ञात</translation>
    </message>
    <message id="noticeProtectionLost">
        <source>Protection stopped on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 पर सुरक्षा रुक गई</translation>
    </message>
    <message id="noticeProtectionRestored">
        <source>Protection is back on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 पर सुरक्षा फिर से चालू</translation>
    </message>
    <message id="noticeKeyRefused">
        <source>API key refused on %1</source>
        <extracomment>Desktop notice title. %1: account name</extracomment>
        <translation>%1 पर API कुंजी अस्वीकार</translation>
    </message>
    <message id="notifyProtection">
        <source>Notify me when protection acts</source>
        <translation>सुरक्षा कार्रवाई करे तो सूचित करें</translation>
    </message>
    <message id="notifyProtectionHint">
        <source>A desktop notice when a position is cut, an order is changed or protection stops — while the window is not in front</source>
        <translation>जब विंडो सामने न हो, तब पोज़िशन घटने, ऑर्डर बदलने या सुरक्षा रुकने पर डेस्कटॉप सूचना</translation>
    </message>
    <message id="msgRestrictionStartedLoss">
        <source>%1 today reached the daily loss limit of %2 — restricted until %3: exits only, new entries are cancelled</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: when the restriction ends (date, time, UTC)</extracomment>
        <translation>आज %1: दैनिक घाटा सीमा %2 पूरी हो गई — %3 तक प्रतिबंध: केवल पोज़िशन बंद करना, नई एंट्री रद्द होंगी</translation>
    </message>
    <message id="msgRestrictionStartedBreak">
        <source>Break taken — restricted until %1: exits only, new entries are cancelled</source>
        <extracomment>%1: when the break ends (date, time, UTC)</extracomment>
        <translation>ब्रेक लिया — %1 तक प्रतिबंध: केवल पोज़िशन बंद करना, नई एंट्री रद्द होंगी</translation>
    </message>
    <message id="msgRestrictionExtendedLoss">
        <source>%1 today reached the daily loss limit of %2 — the restriction now runs until %3</source>
        <extracomment>%1: today's result; %2: the daily loss limit; %3: the new end (date, time, UTC)</extracomment>
        <translation>आज %1: दैनिक घाटा सीमा %2 पूरी हो गई — प्रतिबंध अब %3 तक</translation>
    </message>
    <message id="msgRestrictionExtendedBreak">
        <source>Break lengthened — restricted until %1</source>
        <extracomment>%1: the new end (date, time, UTC)</extracomment>
        <translation>ब्रेक बढ़ाया गया — %1 तक प्रतिबंध</translation>
    </message>
    <message id="msgRestrictionEndedLoss">
        <source>A new day — the daily loss restriction is over, entries are allowed again</source>
        <translation>नया दिन — दैनिक घाटे का प्रतिबंध हटा, एंट्री फिर से संभव</translation>
    </message>
    <message id="msgRestrictionEndedBreak">
        <source>The break is over — entries are allowed again</source>
        <translation>ब्रेक ख़त्म — एंट्री फिर से संभव</translation>
    </message>
    <message id="msgRestrictionLeftRunning">
        <source>Closed while restricted until %1 — the restriction continues at the next start</source>
        <extracomment>%1: when the restriction ends (date, time, UTC)</extracomment>
        <translation>%1 तक के प्रतिबंध के दौरान बंद किया — अगली शुरुआत पर प्रतिबंध जारी रहेगा</translation>
    </message>
    <message id="msgRestrictionOrderCancelled">
        <source>Restricted until the day resets — entry order %1 on %2 cancelled (%3)</source>
        <extracomment>%1: order id; %2: symbol; %3: the open quantity</extracomment>
        <translation>दिन बदलने तक प्रतिबंध — %2 पर एंट्री ऑर्डर %1 रद्द कर रहा हूँ (%3)</translation>
    </message>
    <message id="msgRestrictionLegCut">
        <source>Restricted until the day resets — %1 grew to %2 (was %3), cutting %4</source>
        <extracomment>%1: symbol; %2: the leg now; %3: the leg when the restriction began; %4: the cut</extracomment>
        <translation>दिन बदलने तक प्रतिबंध — %1 बढ़कर %2 हुई (पहले %3), %4 घटा रहा हूँ</translation>
    </message>
    <message id="msgDailyLossWarning">
        <source>Today %1: %2 of the daily loss limit of %3</source>
        <extracomment>%1: today's result; %2: the share used, with its per cent sign; %3: the daily loss limit</extracomment>
        <translation>आज %1: दैनिक घाटा सीमा %3 का %2</translation>
    </message>
    <message id="msgLimitsPendingApplied">
        <source>A new day — the loosened limits that waited are applied</source>
        <translation>नया दिन — रुकी हुई ढीली सीमाएँ लागू हो गईं</translation>
    </message>
    <message id="maxDailyLoss">
        <source>Daily loss limit</source>
        <translation>दैनिक घाटा सीमा</translation>
    </message>
</context>
</TS>
