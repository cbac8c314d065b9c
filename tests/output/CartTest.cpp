#include <gtest/gtest.h>

#include "output/Cart.h"
#include "support/FormWithDraws.h"

namespace zw {
namespace {

using test::FormWithDraws;

const std::string kAnswer = "https://broker.example/warenkorb?partner=zw&";

HttpResponse ok(const std::string& body) {
    HttpResponse r;
    r.transportOk = true;
    r.status = 200;
    r.statusText = "OK";
    r.body = body;
    return r;
}

class Cart : public ::testing::Test {
protected:
    FormWithDraws f;

    void SetUp() override {
        f.form["UpdateServer"].text = "http://127.0.0.1:8059/";
        f.form.sortieren = false;
    }
    void fill(const std::vector<int>& rows) {
        for (int row : rows)
            f.setRow(row - 1, {"1", "2", "3", "4", "5", std::to_string(10 + row)});
    }
    std::string row(int r) { return "1,2,3,4,5," + std::to_string(10 + r); }
    void click(const HttpResponse& answer) {
        f.platform.httpAnswers.push_back(answer);
        EXPECT_TRUE(f.main.Click("Warenkorb"));
    }
};

TEST_F(Cart, TheRequestNamesTheRowCountToCalculateAndGoesThroughTheProxyFields) {
    fill({1, 2});
    f.form.SetPosition(8, 5);
    f.form["ProxyHostEdit"].text = "proxy.local";
    f.form["ProxyPortEdit"].text = "3128";
    click(ok(kAnswer));
    ASSERT_EQ(f.platform.requests.size(), 1u);
    const HttpRequest& request = f.platform.requests[0];
    // The spin value, not the two filled rows.
    EXPECT_EQ(request.url,
              "http://127.0.0.1:8059/lotto/lotto.asp?Spiel=Kugelfix&Wo=Lottoland&Tipps=5");
    EXPECT_EQ(request.proxyHost, "proxy.local");
    EXPECT_EQ(request.proxyPort, 3128);
    EXPECT_EQ(request.userAgent, "Ziehwerk");
}

TEST_F(Cart, TheAddressesOfTheUsualCases) {
    const std::string e = ",,,,,";
    struct Case {
        std::vector<int> filled;
        std::vector<std::string> addresses;
    };
    const auto address = [&](std::vector<std::string> rows, int n) {
        std::string a = kAnswer;
        for (std::size_t k = 0; k < 6; ++k)
            a += (k ? "&kasten" : "kasten") + std::to_string(k + 1) + "=" + rows[k];
        return a + "&Tipps=" + std::to_string(n);
    };
    const std::vector<Case> cases = {
        {{1, 2, 4}, {address({row(1), row(2), e, row(4), e, e}, 4)}},
        {{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12},
         {address({row(1), row(2), row(3), row(4), row(5), row(6)}, 6),
          address({row(7), row(8), row(9), row(10), row(11), row(12)}, 6)}},
        {{1, 8}, {address({row(1), e, e, e, e, e}, 1)}},  // row 7 empty: no second address
        {{}, {address({e, e, e, e, e, e}, 0)}},
        {{7, 9}, {address({e, e, e, e, e, e}, 0), address({row(7), e, row(9), e, e, e}, 3)}},
    };
    for (const Case& c : cases) {
        for (int r = 0; r < kTippRows; ++r)
            f.setRow(r, {"", "", "", "", "", ""});
        fill(c.filled);
        f.platform.opened.clear();
        f.form.StatusBar1[1].clear();
        click(ok(kAnswer));
        ASSERT_EQ(f.platform.opened.size(), 1u);
        EXPECT_EQ(f.platform.opened[0], c.addresses[0]);
        EXPECT_EQ(f.form.StatusBar1[1], "Überprüfen Sie den Tipp im Warenkorb!!!");
        // The second address waits two seconds without holding up the window.
        ASSERT_EQ(f.platform.pending.size(), c.addresses.size() - 1);
        if (c.addresses.size() == 2) {
            EXPECT_EQ(f.platform.pending[0].ms, 2000);
            f.form.StatusBar1[1].clear();
            f.platform.runPending();
            ASSERT_EQ(f.platform.opened.size(), 2u);
            EXPECT_EQ(f.platform.opened[1], c.addresses[1]);
            EXPECT_EQ(f.form.StatusBar1[1], "Überprüfen Sie den Tipp im Warenkorb!!!");
        }
        EXPECT_TRUE(f.platform.messages.empty());
    }
}

TEST_F(Cart, WhenNoBrowserTakesTheAddressThePanelDoesNotSayCheckTheCart) {
    fill({1});
    f.platform.shellOpenSucceeds = false;
    f.form.StatusBar1[1] = "before";
    click(ok(kAnswer));
    EXPECT_EQ(f.platform.opened.size(), 1u);
    // The cart's own panel is emptied as it starts; no text of an earlier step stays beside it.
    EXPECT_EQ(f.form.StatusBar1[1], "");
}

TEST_F(Cart, AnswersThatMustNotBeOpenedAreReportedAndNothingIsOpened) {
    fill({1, 7});
    const std::vector<std::string> answers = {
        "file:///etc/passwd?",
        "javascript:alert(1)//?",
        "ftp://broker.example/?",
        "",
        "https://broker.example/" + std::string(2048, 'a') + "?",
        "https://broker.example/?\r\nx",
        "https://broker.example/my cart?",
        "https://broker.example/?\x01",
    };
    for (const std::string& answer : answers) {
        f.platform.messages.clear();
        click(ok(answer));
        EXPECT_TRUE(f.platform.opened.empty()) << answer;
        EXPECT_TRUE(f.platform.pending.empty()) << answer;
        EXPECT_EQ(f.platform.messages.size(), 1u) << answer;
        EXPECT_EQ(f.form.StatusBar1[1], "") << answer;
    }
    // An answer that leaves room for the first group but not for the second opens neither.
    f.setRow(6, {"11", "12", "13", "14", "15", "16"});
    const std::string first =
        CartAddress(kAnswer, {row(1), ",,,,,", ",,,,,", ",,,,,", ",,,,,", ",,,,,"});
    const std::string padded = kAnswer + std::string(kCartAddressLimit - first.size(), 'x');
    EXPECT_EQ(CartAddressFault(f.form, CartAddress(padded, {row(1), ",,,,,", ",,,,,", ",,,,,",
                                                            ",,,,,", ",,,,,"})),
              "");
    f.platform.messages.clear();
    click(ok(padded));
    EXPECT_TRUE(f.platform.opened.empty());
    EXPECT_EQ(f.platform.messages.size(), 1u);
}

TEST_F(Cart, AnAnswerEndingWithALineEndIsTakenWithoutIt) {
    fill({1});
    for (const char* end : {"\r\n", "\n"}) {
        f.platform.opened.clear();
        click(ok(kAnswer + end));
        EXPECT_TRUE(f.platform.messages.empty()) << f.platform.messages.front();
        ASSERT_EQ(f.platform.opened.size(), 1u);
        EXPECT_EQ(f.platform.opened[0].rfind(kAnswer + "kasten1=", 0), 0u) << f.platform.opened[0];
    }
}

TEST_F(Cart, FailuresAreShownAndNothingIsOpened) {
    fill({1});
    HttpResponse refused;
    refused.error = PlainError("Couldn't connect to server");
    HttpResponse notFound = ok("https://broker.example/?");
    notFound.status = 404;
    notFound.statusText = "Not Found";
    f.form.StatusBar1[1] = "before";
    click(refused);
    click(notFound);
    EXPECT_EQ(f.platform.messages,
              (std::vector<std::string>{"Couldn't connect to server", "404 Not Found"}));

    f.form["ProxyPortEdit"].text = "80a";  // stops before any request
    click(ok(kAnswer));
    f.form["ProxyPortEdit"].text = "80";
    f.form["UpdateServer"].text = "";  // no service: nothing to ask
    click(ok(kAnswer));
    EXPECT_EQ(f.platform.requests.size(), 2u);
    ASSERT_EQ(f.platform.messages.size(), 4u);
    EXPECT_EQ(f.platform.messages[2], "'80a' ist kein gültiger Integerwert");
    EXPECT_TRUE(f.platform.opened.empty());
    EXPECT_EQ(f.form.StatusBar1[1], "");  // under the error boxes no earlier text stands
}

}  // namespace
}  // namespace zw
