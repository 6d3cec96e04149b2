# The main job: import a bundled sample data file.
import data/test.txt
