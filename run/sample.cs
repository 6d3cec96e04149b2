# The main job: import the bundled test-match data, play a match between its first two teams,
# and show the team sheets and every innings of it.
import data/test.txt
play 0 1
show
continue
show
continue
show
continue
show
continue
show
copy
