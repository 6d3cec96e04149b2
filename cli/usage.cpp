#include "cli/usage.h"

namespace creaseby {

#define CREASEBY_CLI_USAGE "usage: creaseby-cli [--seed N] [FILE.ckt | FILE.txt]... [SCRIPT | -]\n"
#define CREASEBY_CLI_SUBCOMMANDS                                                            \
    "       creaseby-cli cricsheet SOURCE... out=FILE.txt [form=...] [from=...] [to=...]\n" \
    "                    [teams=...] [gender=...] [styles=FILE.csv] [keepers=FILE.csv]\n"

std::string_view CliUsage() {
    return CREASEBY_CLI_USAGE;
}

// A command added to the shell gets its line here too; the help test checks that every command listed runs.
std::string_view CliHelp() {
    return CREASEBY_CLI_USAGE CREASEBY_CLI_SUBCOMMANDS
        "\n"
        "Plays cricket matches ball by ball from players' career statistics. Runs the\n"
        "commands of SCRIPT, or of standard input when SCRIPT is absent or -, against\n"
        "one document, as the desktop program runs them. Each FILE is taken first: one\n"
        "ending in .ckt is opened as a saved state of play, one ending in .txt is\n"
        "imported as player data; any other name is the SCRIPT.\n"
        "\n"
        "Options:\n"
        "  --seed N      fix the chance, so that a whole session replays exactly\n"
        "                (the setting CREASEBY_SEED does the same)\n"
        "  -h, --help    print this help and exit\n"
        "  --version     print the version and exit\n"
        "\n"
        "Commands, one to a line (blank lines and lines starting with # are skipped;\n"
        "double quotes keep a name with spaces together):\n"
        "  import PATH                  import a player data file\n"
        "  open PATH                    open a state-of-play file\n"
        "  save PATH                    save the state of play\n"
        "  new                          start afresh\n"
        "  play HOME AWAY [overs=N] [home=computer|first|manual:P,...] [away=...]\n"
        "                               play a match; teams by exact name or index; a\n"
        "                               manual eleven lists 11 player indexes in\n"
        "                               batting order\n"
        "  fixture [overs=N] [home=...] [away=...]\n"
        "                               play the next championship fixture\n"
        "  rematch                      play the next match of the series\n"
        "  continue                     show the next innings\n"
        "  innings N                    show innings N, 1 to 4\n"
        "  reveal                       show every innings up to the last\n"
        "  leading                      show the leading averages\n"
        "  team-averages                show the averages for each team\n"
        "  current-averages             show the averages of the current series\n"
        "  records                      show the overall records\n"
        "  team-records                 show the records for each team\n"
        "  next                         show the next page\n"
        "  previous                     show the previous page\n"
        "  next-opposition              show the records against the next team\n"
        "  previous-opposition          show the records against the previous team\n"
        "  results                      show the results table\n"
        "  preferences [venue=T pace=V movement=V turn=V] [series=N]\n"
        "              [home-and-away=0|1] [correction=0|1]\n"
        "                               change the preferences\n"
        "  answer WORD...               answer the next questions: yes, no, ok or\n"
        "                               cancel\n"
        "  copy                         print the text the Copy command gives\n"
        "  show                         print the current page\n"
        "  commentary [innings=N]       print the last match ball by ball: every\n"
        "                               innings, or innings N\n"
        "  worm                         show the worm of the last match\n"
        "  manhattan                    show the Manhattan of the last match\n"
        "  chart worm|manhattan FILE.svg\n"
        "                               write a chart of the last match as SVG\n"
        "  export PAGE FILE.csv|FILE.html\n"
        "                               write a page for other programs: page (the\n"
        "                               page shown), match (the whole last match),\n"
        "                               commentary, worm or manhattan\n"
        "  forecast [runs=N] [threads=N] [seed=S] [shard=K/N out=FILE] [format=json]\n"
        "                               the odds of the current series or\n"
        "                               championship, or of the next match, from\n"
        "                               many runs (10,000 unless runs=N)\n"
        "  forecast-merge FILE... [format=json]\n"
        "                               add up the shards of one forecast into its\n"
        "                               report\n"
        "  bench [forecast] [generator=own|std|both]\n"
        "                               play a fixed set of matches and print their\n"
        "                               speed; with forecast, the speed of a forecast\n"
        "                               on one thread and on every core; with our own\n"
        "                               generator, the standard library's, or both in\n"
        "                               turn\n"
        "  bench draws [count=N]        time N bare draws (10^9 unless given) of each\n"
        "                               generator\n"
        "\n"
        "\n"
        "Subcommands, named as the first argument:\n"
        "  cricsheet SOURCE... out=FILE.txt [form=one-day|t20|first-class|test]\n"
        "            [from=YYYY-MM-DD] [to=YYYY-MM-DD] [teams=NAME,...] [gender=male|female]\n"
        "            [styles=FILE.csv] [keepers=FILE.csv]\n"
        "                               make player data from Cricsheet's match files\n"
        "                               (files, folders or zips); exit status 0 when\n"
        "                               written, 1 when some files could not be read or\n"
        "                               nothing could be written, 2 for a bad option\n"
        "\n"
        "Every message the program shows is printed as one line [CAPTION] TEXT.\n"
        "Exit status: 0 when every line ran; 2 when an option or a file cannot be\n"
        "taken, or when a line cannot be understood (the message names the line, and\n"
        "no later line runs).\n";
}

std::string_view CliVersion() {
    return "creaseby-cli " CREASEBY_VERSION "\n";
}

}  // namespace creaseby
