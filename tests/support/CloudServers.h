#pragma once

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/backend/headless/TestDriver.h"

// Servers the cloud tests talk to on loopback: a real WebDAV server run by rclone, and a small
// HTTP server of our own that answers what a real one cannot be made to (full disk, overload,
// silence, a connection cut halfway).
namespace cloudtest {

inline int FreePort() {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    close(s);
    return ntohs(address.sin_port);
}

inline bool Accepts(int port) {
    const int s = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    const bool ok = connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    close(s);
    return ok;
}

// The password file as a player keeps it: readable by its owner alone.
inline std::string WritePasswordFile(const std::string& path, const std::string& password,
                                     mode_t mode = 0600) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path) << password << '\n';
    chmod(path.c_str(), mode);
    return path;
}

class RcloneWebDav {
public:
    // With a certificate and its key the server speaks https.
    RcloneWebDav(std::string folder, std::string user, std::string password,
                 std::string certificate = {}, std::string key = {})
        : folder_(std::move(folder)),
          user_(std::move(user)),
          password_(std::move(password)),
          certificate_(std::move(certificate)),
          key_(std::move(key)) {
        std::filesystem::create_directories(folder_);
        Start();
    }
    ~RcloneWebDav() { Stop(); }

    void Start() {
        if (pid_ > 0) return;
        port_ = port_ ? port_ : FreePort();
        const std::string addr = "127.0.0.1:" + std::to_string(port_);
        pid_ = fork();
        if (pid_ == 0) {
            // A test that crashes must not leave its server running.
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            const int devnull = ::open("/dev/null", O_WRONLY);
            dup2(devnull, 1);
            dup2(devnull, 2);
            std::vector<std::string> args = {
                "rclone",      "serve", "webdav",           folder_,   "--addr",   addr,
                "--user",      user_,   "--pass",           password_, "--config", "/dev/null",
                "--etag-hash", "MD5",   "--dir-cache-time", "0s"};
            if (!certificate_.empty()) {
                args.insert(args.end(), {"--cert", certificate_, "--key", key_});
            }
            std::vector<char*> argv;
            for (std::string& arg : args) argv.push_back(arg.data());
            argv.push_back(nullptr);
            execvp("rclone", argv.data());
            _exit(127);
        }
        for (int i = 0; i < 500 && !Accepts(port_); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    void Stop() {
        if (pid_ <= 0) return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    bool Running() const { return pid_ > 0 && Accepts(port_); }
    std::string Address() const {
        return (certificate_.empty() ? "http://" : "https://") + std::string("127.0.0.1:") +
               std::to_string(port_) + "/saves/";
    }
    std::string SavesFolder() const { return folder_ + "/saves"; }

private:
    std::string folder_, user_, password_, certificate_, key_;
    int port_ = 0;
    pid_t pid_ = -1;
};

// Answers every request by a rule of the test: a status, silence, or a cut connection.
class FaultServer {
public:
    struct Reply {
        int status = 200;
        std::string body;
        std::vector<std::string> headers;
        bool stall = false;              // reads the request, never answers
        bool cut = false;                // closes while the request's body is still coming
        std::size_t declaredLength = 0;  // claims a body this long (0: the body's own length)
    };
    using Rule = std::function<Reply(const std::string& method, const std::string& path)>;

    explicit FaultServer(Rule rule) : rule_(std::move(rule)) {
        listener_ = socket(AF_INET, SOCK_STREAM, 0);
        const int yes = 1;
        setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(listener_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        listen(listener_, 8);
        thread_ = std::thread([this] { Serve(); });
    }
    ~FaultServer() {
        stopping_ = true;
        shutdown(listener_, SHUT_RDWR);
        close(listener_);
        thread_.join();
    }
    std::string Address() const { return "http://127.0.0.1:" + std::to_string(port_) + "/saves/"; }
    int Port() const { return port_; }
    std::vector<std::string> Seen() {
        std::lock_guard guard(lock_);
        return seen_;
    }

private:
    void Serve() {
        while (!stopping_) {
            const int client = accept(listener_, nullptr, nullptr);
            if (client < 0) return;
            Handle(client);
            close(client);
        }
    }
    void Handle(int client) {
        timeval wait{2, 0};
        setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &wait, sizeof wait);
        std::string request;
        char buffer[4096];
        while (request.find("\r\n\r\n") == std::string::npos) {
            const ssize_t got = recv(client, buffer, sizeof buffer, 0);
            if (got <= 0) return;
            request.append(buffer, static_cast<std::size_t>(got));
        }
        const std::string method = request.substr(0, request.find(' '));
        const std::size_t pathStart = request.find(' ') + 1;
        const std::string path =
            request.substr(pathStart, request.find(' ', pathStart) - pathStart);
        {
            std::lock_guard guard(lock_);
            seen_.push_back(method + " " + path);
        }
        const Reply reply = rule_(method, path);
        if (reply.cut) return;
        if (reply.stall) {
            while (!stopping_ && recv(client, buffer, sizeof buffer, 0) != 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            return;
        }
        std::string answer = "HTTP/1.1 " + std::to_string(reply.status) + " Fault\r\n";
        for (const std::string& header : reply.headers) answer += header + "\r\n";
        const std::size_t length = reply.declaredLength ? reply.declaredLength : reply.body.size();
        answer += "Content-Length: " + std::to_string(length) + "\r\nConnection: close\r\n\r\n" +
                  reply.body;
        send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
    }

    Rule rule_;
    int listener_ = -1;
    int port_ = 0;
    std::thread thread_;
    std::atomic<bool> stopping_{false};
    std::mutex lock_;
    std::vector<std::string> seen_;
};

// Frames in real time until the condition holds: the platform library answers from its own
// thread on the wall clock, which the headless frames do not wait for.
inline bool WaitInRealTime(engine::headless::TestDriver& driver,
                           const std::function<bool()>& done) {
    for (int frame = 0; frame < 4000 && !done(); ++frame) {
        driver.Step();
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    driver.Step(2);
    return done();
}

// What an empty WebDAV folder answers: a listing of nothing, no such file, and yes to the rest.
inline FaultServer::Reply EmptyFolder(const std::string& method) {
    FaultServer::Reply reply;
    if (method == "PROPFIND") {
        reply.status = 207;
        reply.body = "<D:multistatus xmlns:D=\"DAV:\"/>";
    } else if (method == "HEAD") {
        reply.status = 404;
    }
    return reply;
}

}  // namespace cloudtest
