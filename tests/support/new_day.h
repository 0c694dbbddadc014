// Test support: what a registered player in an area is told when its clock
// passes midnight into day 2 with no calendar names loaded.
#pragma once

#include <string>

#include "support/output_capture.h"

namespace test_views {

// The new day, the calendar of day 2 at 0:00 and the prompt `promt`, as a
// colour client receives them.
inline std::string NewDayFor(const std::string& promt) {
  return Colored(
      "Начинается новый день.\r\n"
      "Тысячелетие: , век: ,\r\n"
      "год: , 1 от начала мира,\r\n"
      "Месяц: , январь, неделя: ,\r\n"
      "день: , вторник, 2,\r\n"
      "Время суток(часов): 0:00.\r\n"
      "\r\n" +
      promt + "\r\n");
}

}  // namespace test_views
