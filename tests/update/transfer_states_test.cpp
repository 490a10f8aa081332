// Tests of the transfer over a scripted control: what its states, chunks and errors turn into, and who may interrupt.
#include "core/settings_keys.h"
#include "support/test.h"
#include "update/cSHAREDInternet.h"
#include "update/fSHAREDInternet.h"
#include "update/scripted_control.h"
#include "update/system_proxy.h"

namespace vantor {
namespace {

using namespace std::string_literals;
using Chunks = std::deque<std::optional<std::string>>;
const std::string failed = "error Download failed. Please try again.|";

class TransferStates : public Fixture {
  protected:
    void SetUp() override {
        form.StatusText = [this](std::string_view text) { hear(text); };
        form.ProgressText = [this](std::string_view text, double value) { hearProgress(value, text); };
        form.DownloadError = [this](std::string_view text) { hear("error " + std::string(text)); };
        form.DownloadFinished = [this] { hear("finished"); };
        form.NoInternet = [this] { hear("no internet"); };
    }

    void hear(std::string_view text) { heard.append(text).append("|"); }
    void hearProgress(double value, std::string_view text) {
        hear(std::to_string(static_cast<int>(value)) + ":" + std::string(text));
    }
    /// The events since the last look, each with a bar behind it.
    [[nodiscard]] std::string events() { return std::exchange(heard, {}); }

    /// What comes next: states of the control and, beyond 30000, errors that it raises; and chunks of the response.
    void play(const std::vector<int>& steps, Chunks chunks = {}) {
        script.chunks = std::move(chunks);
        for (const int step : steps) {
            script.steps.emplace_back([this, step] {
                if (step > 30000) {
                    throw Error(step, "Raised");
                }
                script.tell(static_cast<TransferState>(step));
            });
        }
    }
    // A download to its end, with the flag for the length set.
    void download(std::string_view url = "http://h/f", std::string_view name = "f.exe") {
        script.requests.clear();
        form.DownloadFile(url, path(name), true);
        while (form.underWay()) {
            form.wait();
        }
    }
    void expectNoFile() const { EXPECT_TRUE(std::filesystem::is_empty(folder())); } // no temporary one either

    TransferScript script;
    fSHAREDInternet form{std::make_unique<ScriptedControl>(script)};
    std::string heard;
};

TEST_F(TransferStates, AReplyPassesAllStates) {
    play({1, 2, 3, 4, 5, 6, 7, 8, 12}, {"AB\0cut"s, std::nullopt, "C"}); // a chunk's text ends at a zero
    EXPECT_EQ(form.OpenURL(" http://h/v.txt ", true), "ABC");
    EXPECT_EQ(script.requests, Texts{"http://h/v.txt"});
    EXPECT_EQ(form.ExpectedFilesize(), -1);
    EXPECT_EQ(events(), "Resolving host|Resolved host|Connecting|Connected|Downloading|Downloaded 1kb|"
                        "100:Downloaded 1kb|Downloaded 2.00 kb (100%)|finished|");
    EXPECT_GE(recorder.fullPumps, 10);
    play({8, 12});
    EXPECT_EQ(form.OpenURL("http://h/v.txt", false), "");
    EXPECT_EQ(events(), "finished|");
}

TEST_F(TransferStates, ADownloadCountsAgainstItsLength) {
    script.length = "1536";
    const std::string bytes = std::string(1024, 'a') + "\0b\xFF"s + std::string(509, 'c');
    play({8, 12}, {bytes.substr(0, 1024), bytes.substr(1024)});
    form.ProgressText = [this](std::string_view text, double value) {
        hearProgress(value, text);
        clock.advance(text.starts_with("1") ? 0.25 : 0.2); // the third comes too early
    };
    download();
    EXPECT_EQ(script.setUp, (Texts{"type 0", "time-out 10"}));
    EXPECT_EQ(events(), "Downloading|1 kb of 2 kb (67%)|67:1 kb of 2 kb (67%)|2 kb of 2 kb (133%)|"
                        "133:2 kb of 2 kb (133%)|Downloaded 2.00 kb (100%)|finished|");
    EXPECT_EQ(readFile("f.exe"), bytes);
    form.quietProgress = true;
    play({8, 12, 0}, {bytes});
    download();
    EXPECT_EQ(events(), "Downloading|finished|");
}

struct DownloadCase {
    std::vector<int> steps;
    std::size_t requests;
    std::int32_t size;
    std::string lastEvents;
    std::string file; // empty for none
    std::string ring = {};
};

TEST_F(TransferStates, ErrorsAreSortedByNumberAndSomeAskAgain) {
    const std::string raised = " in sub wait of module fSHAREDInternet";
    const std::vector<DownloadCase> cases = {
        {{8, 12, 35764}, 1, 9, failed, ""},
        {{8, 12, 35761}, 1, 9, "error Download timed out. Please try again.|", ""},
        // Without the part that came first, and without a total.
        {{8, 12, 35756, 8, 12}, 2, 9, "11378:1 kb downloaded|Downloaded 1.00 kb (100%)|finished|", " second"},
        {{8, 12, 35756, 35756, 35756, 35756, 8, 12}, 4, 9, failed, "", "Raised(35756)" + raised},
        {{8, 12, 35001}, 1, 9, "finished|", "first second", "Raised(35001)" + raised},
        {{8, 12, 11}, 1, 9, "Connection reset|error Connection reset|", ""},
        // A control that tells of no response is asked once more, for no length.
        {{12, 8, 12}, 2, -1, "finished|", "first second"},
        {{12, 12}, 2, 0, "finished|", "first second"},
    };
    script.length = "9";
    recorder.onPump = [this](Pump) { clock.advance(0.3); };
    for (const DownloadCase& one : cases) {
        SCOPED_TRACE(testing::PrintToString(one.steps));
        forgetActions();
        script.steps.clear();
        play(one.steps, {"first", std::nullopt, " second"});
        download();
        EXPECT_EQ(script.requests.size(), one.requests);
        EXPECT_EQ(form.ExpectedFilesize(), one.size);
        EXPECT_TRUE(heard.ends_with("|" + one.lastEvents)) << events();
        EXPECT_EQ(newestAction(), one.ring);
        if (one.file.empty()) {
            expectNoFile();
        } else {
            EXPECT_EQ(readFile("f.exe"), one.file);
        }
    }
    play({8, 12, 11}, {"part", std::nullopt});
    EXPECT_EQ(form.OpenURL("http://h/", true), "");
    play({8, 12}, {"bytes"});
    download("http://h/f", "missing\\f.exe");
    EXPECT_TRUE(heard.ends_with("|error Path not found|")) << events();
    form.DownloadFile("http://h/f", path("f.exe"), false);
    form.CancelDownload();
    EXPECT_TRUE(heard.ends_with("|error Download cancelled|")) << events();
}

TEST_F(TransferStates, SixtyOneIdleSecondsEndIt) {
    recorder.onPump = [this](Pump) { clock.advance(1); };
    script.steps.assign(59, [] {});
    play({3}); // at the last moment
    download();
    EXPECT_EQ(events(), "Connecting|error Transfer timed out|");
    EXPECT_EQ(recorder.fullPumps, 60 + 61); // a tick each
    EXPECT_FALSE(form.Connected());
}

TEST_F(TransferStates, WhatIsTooLongIsNone) {
    play({8, 12}, Chunks(longestReply / 1024 + 5, std::string(1024, '\0')));
    EXPECT_EQ(form.OpenURL("http://h/", false), "");
    EXPECT_EQ(script.chunks.size(), 4U); // not read to its end
    EXPECT_EQ(newestAction(), "Reply is longer than 1048576 bytes in sub inet1_statechanged of module fSHAREDInternet");
    EXPECT_EQ(events(), failed);
    form.quietAll = form.quietProgress = true;
    play({8, 12}, Chunks(longestDownload / 1024 + 5, "x")); // each counts as a kilobyte
    download();
    EXPECT_EQ(script.chunks.size(), 4U);
    script.length = std::to_string(longestDownload + 1);
    play({8, 12}, {"x"});
    download();
    EXPECT_EQ(script.chunks.size(), 1U) << "its length was enough";
    script.saved = longestDownload + 1;
    play({0});
    download("ftp://h/f");
    EXPECT_EQ(events(), failed + failed + failed);
    expectNoFile();
}

TEST_F(TransferStates, FileServersTakeThreeCommands) {
    script.length = "3072";
    const auto endOfCommand = [this] { script.executing = false; };
    script.steps = {endOfCommand,
                    [this] {
                        script.tell(TransferState::ResponseReceived);
                        script.tell(TransferState::Progress);
                    },
                    [&] {
                        EXPECT_EQ(script.requests.size(), 2U);
                        EXPECT_EQ(events(), "File Size: 3 kb.  Downloaded 2 kb (50%)|"); // not finished yet
                        script.tell(TransferState::ResponseCompleted);
                        script.executing = false;
                    },
                    endOfCommand};
    download("ftp.h.org/pub\\b c/my file.exe ");
    EXPECT_EQ(script.requests, (Texts{"FTP://ftp.h.org|CD /pub/b c/",
                                      "FTP://ftp.h.org|GET my%20file.exe " + path("f.exe"), "FTP://ftp.h.org|CLOSE"}));
    script.length.clear();
    play({0, 11});
    download("Ftp://u:p@h:21/f.exe");
    EXPECT_EQ(script.requests, (Texts{"FTP://u:p@h:21|CD /"}));
    download("ftp:///f.exe");
    EXPECT_EQ(events(),
              "finished|Downloaded 1.5kb|Connection reset|error Connection reset|error No address specified|");
}

TEST_F(TransferStates, TheProxyOfTheSettingsGoesToTheControl) {
    const std::vector<std::tuple<std::string, Texts, std::string>> cases = {
        {"PROXYTYPE, 0 \r\n", {"type 0", "user ", "password "}, "0 old:1"},
        {"", {"type 1", "user ", "password ", "proxy "}, "1 "},
        {"PROXYPORT,3128\r\nPROXYPWD, pa ss\r\nPROXYSERVER,px\r\nPROXYTYPE, 2 \r\nPROXYUSER,me\r\n",
         {"type 2", "user ", "password ", "proxy px:3128", "user me", "password  pa ss"},
         "2 px:3128"},
    };
    for (const auto& [settings, setUp, log] : cases) {
        script.setUp.clear();
        writeFile("Vantor2.ini", settings);
        LoadSettings(path("Vantor2.ini"));
        form.ApplyProxy();
        EXPECT_EQ(script.setUp, setUp);
        EXPECT_EQ(logTexts().back(), "Proxy set to: " + log);
        EXPECT_EQ(newestAction(), log.starts_with("2") ? "DBG: Proxy username/password set" : "");
    }
    sset("ProxyType", 1);
    script.setUpFault = 339;
    form.ApplyProxy();
    EXPECT_EQ(newestAction(), "Not registered(339) in sub applyproxy of module fSHAREDInternet");
    EXPECT_EQ(form.OpenURL("http://h/", true), "");
    writeFile("f.exe", "old");
    download();
    EXPECT_EQ(events(), "no internet|finished|no internet|");
    EXPECT_FALSE(exists("f.exe"));
    EXPECT_TRUE(script.requests.empty());
}

TEST(SystemProxies, StandInListsByScheme) {
    const std::string list = "http=web:80; socks=sock:1080 FTP=files:21;ftp=other:1";
    EXPECT_EQ(proxyOfList(list, "HTTP://h/"), "web:80");
    EXPECT_EQ(proxyOfList(list, "h/x=y"), "web:80");
    EXPECT_EQ(proxyOfList(list, "ftp://h/"), "files:21");
    EXPECT_EQ(proxyOfList(list, "https://h/"), "socks4://sock:1080");
    EXPECT_EQ(proxyOfList("socks=s:1;one:80;two:80", "ftp://h/"), "one:80");
    EXPECT_EQ(proxyOfList("http=web:80", "https://h/") + proxyOfList("", "http://h/"), "");
    const std::string exceptions = "*.Example.org;https://only.tls, 10.*:8080 plain;[::1];<local>";
    for (const char* const url : {"http://a.b.example.ORG/x", "https://only.tls", "10.1.2.3:8080/", "ftp://plain/",
                                  "http://[::1]:99/", "http://user:p.w@server/"}) {
        EXPECT_TRUE(isException(exceptions, url)) << url;
    }
    for (const char* const url : {"http://example.org/", "http://only.tls", "http://10.1.2.3/", "http://x.plain/a.b",
                                  "http://a.example.org.net/"}) {
        EXPECT_FALSE(isException(exceptions, url)) << url;
    }
    EXPECT_TRUE(isException("h.org:443", "https://h.org/"));
}

// What a user may do from a button while a call waits for its transfer.
class TransferInterrupted : public TransferStates {
  protected:
    void SetUp() override {
        TransferStates::SetUp();
        form.unload();
        internet = std::make_unique<cSHAREDInternet>(std::make_unique<ScriptedControl>(script));
        internet->Progress = [this](double value, std::string_view text) { hearProgress(value, text); };
    }
    /// Downloads; `action` runs while the first half of the response is there.
    [[nodiscard]] bool getFile(std::function<void()> action = {}) {
        if (action) {
            play({8, 12}, {"some", std::nullopt, "more"});
            script.steps.emplace_back([this, action = std::move(action)] {
                ASSERT_TRUE(internet->Connected());
                action();
            });
        }
        return internet->GetFile("http://h/f", path("f.exe"), true, false, false);
    }

    std::unique_ptr<cSHAREDInternet> internet;
};

TEST_F(TransferInterrupted, ByTheEndOfTheObjectOrAnother) {
    EXPECT_FALSE(getFile([this] {
        play({8, 12}, {"text"});
        EXPECT_EQ(internet->OpenURL("http://h/v", false), "text");
    }));
    expectNoFile();
    EXPECT_FALSE(getFile([this] {
        play({8, 12}, {"whole"});
        EXPECT_TRUE(getFile());
    }));
    EXPECT_EQ(readFile("f.exe"), "whole");
    EXPECT_FALSE(getFile([this] { internet.reset(); }));
    EXPECT_FALSE(script.executing);
    expectNoFile();
}

} // namespace
} // namespace vantor
