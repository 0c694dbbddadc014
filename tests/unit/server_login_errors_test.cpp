// Faults of the files and tables the login and the creation dialogue stand
// on: each is answered and logged, none stays silent or hangs the server.
#include <sys/stat.h>

#include <functional>
#include <thread>

#include "foundation/player.h"
#include "server/login.h"
#include "store/area_file.h"
#include "store/tables.h"
#include "support/server_fixture.h"

namespace {

const char* const kNameQuestion = "Введите имя или \"создать\" для создания персонажа: ";
const char* const kName1Again = "Введите имя(именительный падеж): ";

// A FIFO with a writer waiting for its reader: a reader that opens it reads
// an empty file instead of hanging the test, and at the end a reader that
// never came is stood in for, so the writer ends.
class Fifo {
 public:
  explicit Fifo(const std::string& path) : path_(path) {
    EXPECT_EQ(mkfifo(path.c_str(), 0600), 0) << path;
    writer_ = std::thread([this] {
      int fd = open(path_.c_str(), O_WRONLY);
      if (fd >= 0) close(fd);
    });
  }
  ~Fifo() {
    int fd = open(path_.c_str(), O_RDONLY | O_NONBLOCK);
    writer_.join();
    if (fd >= 0) close(fd);
  }

 private:
  std::string path_;
  std::thread writer_;
};

struct ErrorCase {
  const char* what;
  std::function<void(std::unique_ptr<Fifo>&)> plant;  // the fault on disk
  std::function<void()> act;                          // what meets it
  std::string reply;                                  // what slot 0 reads first
  std::string logged;                                 // a line part of the log
};

void PrintTo(const ErrorCase& c, std::ostream* os) { *os << c.what; }

class LoginErrors : public ServerFixture, public ::testing::WithParamInterface<ErrorCase> {};

void Write(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A stored character whose pack holds one saved object.
void PlantIvan() {
  Write("database/players/ivan",
        "#PLAYER\nname_1 Иван\npass ключ\nreg 1\ninventar\nOBJ\n7\n~\n~\n");
}

void AtNameOfCreation() {
  players[0].status = STATUS_CREATE;
  players[0].step = CREATE_NAME_1;
}

TEST_P(LoginErrors, AreAnsweredAndLogged) {
  const ErrorCase& c = GetParam();
  std::filesystem::create_directories("database/objs");
  std::unique_ptr<Fifo> fifo;
  c.plant(fifo);
  Connect(0, STATUS_LOGIN);
  c.act();
  fifo.reset();
  EXPECT_EQ(Received(0).substr(0, c.reply.size()), c.reply) << c.what;
  if (!c.logged.empty()) {
    EXPECT_NE(Log().find(c.logged), std::string::npos) << c.what << "\n" << Log();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Table, LoginErrors,
    ::testing::Values(
        // Login reads such a line as the create command: the character could
        // never log in.
        ErrorCase{"a name that begins with the create command",
                  [](auto&) { std::filesystem::create_directories("database/players"); },
                  [] {
                    AtNameOfCreation();
                    HandleInput_status_2(0, "СОЗДАТЬев");
                  },
                  std::string("Некорректный ввод!\r\n") + kName1Again, ""},
        ErrorCase{"a name that only looks like it",
                  [](auto&) { std::filesystem::create_directories("database/players"); },
                  [] {
                    AtNameOfCreation();
                    HandleInput_status_2(0, "создатель");
                  },
                  "Ваше имя теперь: Создатель\r\nВведите имя(родительный падеж): ", ""},
        ErrorCase{"a FIFO as the player file",
                  [](auto& fifo) {
                    std::filesystem::create_directories("database/players");
                    fifo = std::make_unique<Fifo>("database/players/ivan");
                  },
                  [] { HandleInput_status_1(0, "иван"); },
                  std::string("Нет такого персонажа!\r\n") + kNameQuestion,
                  "database/players/ivan: not a regular file\n"},
        ErrorCase{"a folder as the player file",
                  [](auto&) { std::filesystem::create_directories("database/players/ivan"); },
                  [] { HandleInput_status_1(0, "иван"); },
                  std::string("Нет такого персонажа!\r\n") + kNameQuestion,
                  "database/players/ivan: not a regular file\n"},
        ErrorCase{"a FIFO as the object file",
                  [](auto& fifo) {
                    std::filesystem::create_directories("database/players");
                    PlantIvan();
                    fifo = std::make_unique<Fifo>("database/objs/ivan");
                  },
                  [] {
                    HandleInput_status_1(0, "иван");
                    HandleInput_status_1(0, "ключ");
                    EXPECT_EQ(players[0].status, STATUS_PLAYING);
                    EXPECT_EQ(players[0].inventar.kol_objs, 0);
                  },
                  "Введите пароль: ", "database/objs/ivan: not a regular file\n"},
        ErrorCase{"a file where the player folder should be",
                  [](auto&) { Write("database/players", "x"); },
                  [] {
                    AtNameOfCreation();
                    HandleInput_status_2(0, "иван");
                  },
                  std::string("Такой персонаж уже есть!\r\n") + kName1Again,
                  "database/players/ivan: cannot be examined: Not a directory\n"},
        ErrorCase{"an empty race table", [](auto&) { Write("database/races.bd", "junk\n"); },
                  [] { load_races(); }, "",
                  "database/races.bd: no player race: no character can be created\n"},
        ErrorCase{"a carriage return after a name in areas.lst",
                  [](auto&) {
                    std::filesystem::create_directories("database/areas");
                    Write("areas.lst", "town.are\r\n~\n");
                    Write("database/areas/town.are", "#AREA 1\nbreak;\n");
                  },
                  [] { load_areas(); }, "",
                  "database/areas/town.are\\x0D: cannot be read: no area loaded from it\n"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) {
      return "Case" + std::to_string(info.index);
    });

}  // namespace
