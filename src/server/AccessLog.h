#pragma once

#include <chrono>
#include <cstddef>
#include <string_view>

namespace numchart {

// One line on standard error for an answered request: the client's address, the method, the
// path without its query (birth data is personal), the status, the bytes and the time taken.
// Unprintable bytes of the path are written as \xNN and a long path is cut.
void LogRequest(std::string_view client, std::string_view method, std::string_view path, int status,
                std::size_t bytes, std::chrono::steady_clock::duration taken);

}  // namespace numchart
