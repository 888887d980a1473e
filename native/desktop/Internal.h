#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "vexa_platform.h"

namespace vexa_desktop {

// Work that answers by message runs on the library's own thread, as a phone's services do.
void RunOnWorker(std::function<void()> task);

// Sends one message through the registered callback; on the worker thread only.
void Send(int32_t receiver, int32_t method, std::string_view module,
          const std::vector<std::string>& arguments, const std::vector<std::uint8_t>& blob = {});

// Problems of the library's own files go to stderr beside the game's log lines.
void Report(std::string_view text);

std::string PersistentFolder();
std::string DataFolder();

// A copy of the text the caller releases with Platform_free.
char* CopyOut(std::string_view text);

// Writes through a temporary file and a rename, so a crash leaves the old file or the new.
bool WriteAtomically(const std::string& path, std::string_view bytes);
bool ReadWhole(const std::string& path, std::string& out);

// Drops the module's state when the framework stops.
void ResetUser();
void ResetExpansion();
void ResetCloud();

}  // namespace vexa_desktop
