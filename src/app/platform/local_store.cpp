/*
 * Keeps achievements and best scores in memory and mirrors them to one JSON file. The constructor
 * loads the file once; from then on memory leads, and each accepted change rewrites the whole
 * file. A call that brings nothing new returns before the write and costs no disk work.
 */
#include "app/platform/local_store.h"

#include <QDebug>
#include <QFile>
#include <QSaveFile>
#include <algorithm>
#include <nlohmann/json.hpp>

namespace fief::app {

LocalStoreService::LocalStoreService(std::filesystem::path file) : file_(std::move(file)) {
    read();
}

void LocalStoreService::read() {
    QFile f(QString::fromStdString(file_.string()));
    if (!f.exists() || !f.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = f.readAll();
    f.close();
    // With exceptions off, unreadable text gives a discarded value, which is no object and so
    // takes the damaged path.
    auto j = nlohmann::json::parse(bytes.toStdString(), nullptr, false);
    if (!j.is_object()) {
        // Keep a damaged file aside rather than writing over it.
        qWarning("store: %s is damaged; kept as .broken", file_.string().c_str());
        // The error code keeps a failed rename from throwing out of the constructor.
        std::error_code ec;
        std::filesystem::rename(file_, file_.string() + ".broken", ec);
        return;
    }
    if (auto a = j.find("achievements"); a != j.end() && a->is_array())
        for (const auto& id : *a)
            if (id.is_string()) achievements_.push_back(id.get<std::string>());
    if (auto s = j.find("scores"); s != j.end() && s->is_object())
        for (auto it = s->begin(); it != s->end(); ++it)
            if (it->is_number_integer()) best_[it.key()] = it->get<std::int64_t>();
}

void LocalStoreService::write() const {
    nlohmann::json j;
    j["achievements"] = achievements_;
    j["scores"] = nlohmann::json::object();
    for (const auto& [k, v] : best_) j["scores"][k] = v;
    std::error_code ec;
    std::filesystem::create_directories(file_.parent_path(), ec);
    // The data goes to a temporary file that replaces the old one at commit, so an interrupted
    // write leaves the old file whole.
    QSaveFile f(QString::fromStdString(file_.string()));
    if (!f.open(QIODevice::WriteOnly)) return;
    f.write(QByteArray::fromStdString(j.dump(2)));
    f.commit();
}

void LocalStoreService::unlock_achievement(const std::string& id) {
    if (std::find(achievements_.begin(), achievements_.end(), id) != achievements_.end()) return;
    achievements_.push_back(id);
    write();
}

void LocalStoreService::submit_score(const std::string& board, std::int64_t score) {
    auto it = best_.find(board);
    // With 40 stored, 40 and 45 return here and 38 replaces it.
    if (it != best_.end() && it->second <= score) return;
    best_[board] = score;
    write();
}

}  // namespace fief::app
