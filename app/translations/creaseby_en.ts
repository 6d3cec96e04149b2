<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>CareersCommand</name>
    <message>
        <source>Matches</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Average</translation>
    </message>
    <message>
        <source>Career runs</source>
        <translation>Career runs</translation>
    </message>
    <message>
        <source>Overs</source>
        <translation>Overs</translation>
    </message>
    <message>
        <source>Balls/wkt</source>
        <translation>Balls/wkt</translation>
    </message>
    <message>
        <source>Runs/over</source>
        <translation>Runs/over</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Carry Careers Forward</source>
        <translation>Carry Careers Forward</translation>
    </message>
    <message>
        <source>Figures before and after</source>
        <translation>Figures before and after</translation>
    </message>
    <message>
        <source>Team</source>
        <translation>Team</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Estimated: the file holds no career runs for him</source>
        <translation>Estimated: the file holds no career runs for him</translation>
    </message>
    <message>
        <source>&amp;Carry this season&apos;s records book on to the new file</source>
        <translation>&amp;Carry this season&apos;s records book on to the new file</translation>
    </message>
    <message>
        <source>&amp;Write New File...</source>
        <translation>&amp;Write New File...</translation>
    </message>
    <message>
        <source>Next Season&apos;s Player Data</source>
        <translation>Next Season&apos;s Player Data</translation>
    </message>
    <message>
        <source>Each career in %1 carried forward over %2.</source>
        <translation>Each career in %1 carried forward over %2.</translation>
    </message>
    <message>
        <source>%1 of %2 players&apos; batting averages rest on estimated dismissals, the file holding no career runs for them.</source>
        <translation>%1 of %2 players&apos; batting averages rest on estimated dismissals, the file holding no career runs for them.</translation>
    </message>
</context>
<context>
    <name>CricsheetImport</name>
    <message>
        <source>Import from Cricsheet</source>
        <translation>Import from Cricsheet</translation>
    </message>
    <message>
        <source>Cricsheet Conversion Report</source>
        <translation>Cricsheet Conversion Report</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Report</translation>
    </message>
    <message>
        <source>Reading Cricsheet match files...</source>
        <translation>Reading Cricsheet match files...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>The conversion of the Cricsheet files was cancelled.</source>
        <translation>The conversion of the Cricsheet files was cancelled.</translation>
    </message>
    <message>
        <source>No player data was written.</source>
        <translation>No player data was written.</translation>
    </message>
    <message>
        <source>The player data could not be written to %1.</source>
        <translation>The player data could not be written to %1.</translation>
    </message>
    <message>
        <source>1 team</source>
        <translation>1 team</translation>
    </message>
    <message>
        <source>%1 teams</source>
        <translation>%1 teams</translation>
    </message>
    <message>
        <source>1 player</source>
        <translation>1 player</translation>
    </message>
    <message>
        <source>%1 players</source>
        <translation>%1 players</translation>
    </message>
    <message>
        <source>Player data written to %1: %2, %3.</source>
        <translation>Player data written to %1: %2, %3.</translation>
    </message>
    <message>
        <source>1 file could not be read; it is named at the end of the report.</source>
        <translation>1 file could not be read; it is named at the end of the report.</translation>
    </message>
    <message>
        <source>%1 files could not be read; they are named at the end of the report.</source>
        <translation>%1 files could not be read; they are named at the end of the report.</translation>
    </message>
</context>
<context>
    <name>QtFileTrouble</name>
    <message>
        <source>The records file %1 could not be written: %2.</source>
        <translation>The records file %1 could not be written: %2.</translation>
    </message>
    <message>
        <source>The records of this session are lost unless they are written.</source>
        <translation>The records of this session are lost unless they are written.</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>&amp;Save Records As...</source>
        <translation>&amp;Save Records As...</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>Save Records As</source>
        <translation>Save Records As</translation>
    </message>
    <message>
        <source>Records Files (*.rec)</source>
        <translation>Records Files (*.rec)</translation>
    </message>
    <message>
        <source>The folder of %1 cannot be written, so its records are kept in %2.</source>
        <translation>The folder of %1 cannot be written, so its records are kept in %2.</translation>
    </message>
    <message>
        <source>Another Creaseby session is using the records file %1. Its records will not be replaced without asking when this session ends.</source>
        <translation>Another Creaseby session is using the records file %1. Its records will not be replaced without asking when this session ends.</translation>
    </message>
    <message>
        <source>Another Creaseby session is using the records file %1. Replace its records with this session&apos;s?</source>
        <translation>Another Creaseby session is using the records file %1. Replace its records with this session&apos;s?</translation>
    </message>
</context>
<context>
    <name>RecoveryQuestion</name>
    <message>
        <source>Creaseby did not close normally. Recover the state of play it was in?</source>
        <translation>Creaseby did not close normally. Recover the state of play it was in?</translation>
    </message>
    <message>
        <source>&amp;Recover</source>
        <translation>&amp;Recover</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
</context>
<context>
    <name>UnsavedWorkText</name>
    <message>
        <source>The state of play has changed since it was last saved. Save it first?</source>
        <translation>The state of play has changed since it was last saved. Save it first?</translation>
    </message>
</context>
<context>
    <name>creaseby::CAboutDlg</name>
    <message>
        <source>About Creaseby 4</source>
        <translation>About Creaseby 4</translation>
    </message>
    <message>
        <source>Creaseby</source>
        <translation>Creaseby</translation>
    </message>
    <message>
        <source>Creaseby version 4.2</source>
        <translation>Creaseby version 4.2</translation>
    </message>
    <message>
        <source>Written by the Creaseby developers.
Creaseby is free software under the GNU GPL, version 3 or later.
For team updates, write your own player data file:
Help Topics describes the format.</source>
        <translation>Written by the Creaseby developers.
Creaseby is free software under the GNU GPL, version 3 or later.
For team updates, write your own player data file:
Help Topics describes the format.</translation>
    </message>
</context>
<context>
    <name>creaseby::CMainFrame</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>Toolbar</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>For Help, press F1</source>
        <translation>For Help, press F1</translation>
    </message>
    <message>
        <source>CAP</source>
        <translation>CAP</translation>
    </message>
    <message>
        <source>NUM</source>
        <translation>NUM</translation>
    </message>
    <message>
        <source>SCRL</source>
        <translation>SCRL</translation>
    </message>
    <message>
        <source>The state of play has changed since it was last saved. Clear the player data, results and averages?</source>
        <translation>The state of play has changed since it was last saved. Clear the player data, results and averages?</translation>
    </message>
    <message>
        <source>The file %1 could not be opened.</source>
        <translation>The file %1 could not be opened.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>The recovery file %1 could not be written: %2. Should Creaseby end without Exit, the play since the state of play was last saved cannot be recovered.</source>
        <translation>The recovery file %1 could not be written: %2. Should Creaseby end without Exit, the play since the state of play was last saved cannot be recovered.</translation>
    </message>
    <message>
        <source>Recovered</source>
        <translation>Recovered</translation>
    </message>
    <message>
        <source>Recovered the state of play of %1</source>
        <translation>Recovered the state of play of %1</translation>
    </message>
    <message>
        <source>The recovery file %1 could not be recovered: %2. Nothing has been changed.</source>
        <translation>The recovery file %1 could not be recovered: %2. Nothing has been changed.</translation>
    </message>
    <message>
        <source>The records file of %1 was written by another session after this one ended. Keep the records of the recovered session? No keeps the records file as it is now.</source>
        <translation>The records file of %1 was written by another session after this one ended. Keep the records of the recovered session? No keeps the records file as it is now.</translation>
    </message>
</context>
<context>
    <name>creaseby::CPreferencesDlg</name>
    <message>
        <source>Pace</source>
        <translation>Pace</translation>
    </message>
    <message>
        <source>Movement</source>
        <translation>Movement</translation>
    </message>
    <message>
        <source>Turn</source>
        <translation>Turn</translation>
    </message>
    <message>
        <source>Pitch Conditions</source>
        <translation>Pitch Conditions</translation>
    </message>
    <message>
        <source>&amp;Venue</source>
        <translation>&amp;Venue</translation>
    </message>
    <message>
        <source>&amp;Number of matches per series</source>
        <translation>&amp;Number of matches per series</translation>
    </message>
    <message>
        <source>&amp;Home and away championship fixtures</source>
        <translation>&amp;Home and away championship fixtures</translation>
    </message>
    <message>
        <source>&amp;Data correction for new players</source>
        <translation>&amp;Data correction for new players</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Low</translation>
    </message>
    <message>
        <source>High</source>
        <translation>High</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Venue</source>
        <translation>Venue</translation>
    </message>
</context>
<context>
    <name>creaseby::CSelectPlayersDlg</name>
    <message>
        <source>Batting Position</source>
        <translation>Batting Position</translation>
    </message>
    <message>
        <source>Player</source>
        <translation>Player</translation>
    </message>
    <message>
        <source>Keeper</source>
        <translation>Keeper</translation>
    </message>
    <message>
        <source>Batting Av.</source>
        <translation>Batting Av.</translation>
    </message>
    <message>
        <source>Overs / Match</source>
        <translation>Overs / Match</translation>
    </message>
    <message>
        <source>SR (balls per wkt)</source>
        <translation>SR (balls per wkt)</translation>
    </message>
    <message>
        <source>ER (runs / 100 balls)</source>
        <translation>ER (runs / 100 balls)</translation>
    </message>
    <message>
        <source>Player %1</source>
        <translation>Player %1</translation>
    </message>
    <message>
        <source>Keeper %1</source>
        <translation>Keeper %1</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>&amp;Select eleven players in scorecard order including a keeper.</source>
        <translation>&amp;Select eleven players in scorecard order including a keeper.</translation>
    </message>
    <message>
        <source>Use &amp;First XI</source>
        <translation>Use &amp;First XI</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>creaseby::CTeamSelectionDlg</name>
    <message>
        <source>Home Team</source>
        <translation>Home Team</translation>
    </message>
    <message>
        <source>Touring Team</source>
        <translation>Touring Team</translation>
    </message>
    <message>
        <source>Use &amp;computer team selection</source>
        <translation>Use &amp;computer team selection</translation>
    </message>
    <message>
        <source>Use &amp;first XI</source>
        <translation>Use &amp;first XI</translation>
    </message>
    <message>
        <source>Use &amp;manual team selection</source>
        <translation>Use &amp;manual team selection</translation>
    </message>
    <message>
        <source>Use com&amp;puter team selection</source>
        <translation>Use com&amp;puter team selection</translation>
    </message>
    <message>
        <source>Use first &amp;XI</source>
        <translation>Use first &amp;XI</translation>
    </message>
    <message>
        <source>Use ma&amp;nual team selection</source>
        <translation>Use ma&amp;nual team selection</translation>
    </message>
    <message>
        <source>Manual &amp;Team Selection</source>
        <translation>Manual &amp;Team Selection</translation>
    </message>
    <message>
        <source>Manual Team &amp;Selection</source>
        <translation>Manual Team &amp;Selection</translation>
    </message>
    <message>
        <source>%1: Manual Team Selection</source>
        <translation>%1: Manual Team Selection</translation>
    </message>
    <message>
        <source>Limited overs matches</source>
        <translation>Limited overs matches</translation>
    </message>
    <message>
        <source>&amp;Overs per innings (min 10, max 60)</source>
        <translation>&amp;Overs per innings (min 10, max 60)</translation>
    </message>
    <message>
        <source>Championships</source>
        <translation>Championships</translation>
    </message>
    <message>
        <source>Press &amp;button for championship fixtures</source>
        <translation>Press &amp;button for championship fixtures</translation>
    </message>
    <message>
        <source>C&amp;hampionship</source>
        <translation>C&amp;hampionship</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>creaseby::CTermsDlg</name>
    <message>
        <source>Welcome to Creaseby 4.2</source>
        <translation>Welcome to Creaseby 4.2</translation>
    </message>
    <message>
        <source>Creaseby 4.2 &amp;Terms and Conditions</source>
        <translation>Creaseby 4.2 &amp;Terms and Conditions</translation>
    </message>
    <message>
        <source>&amp;Click on the accept button to agree to the terms and conditions and launch Creaseby 4.</source>
        <translation>&amp;Click on the accept button to agree to the terms and conditions and launch Creaseby 4.</translation>
    </message>
    <message>
        <source>&amp;Accept</source>
        <translation>&amp;Accept</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Creaseby 4.2 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

Creaseby is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details. You should have received a copy of the GNU General Public License along with Creaseby; if not, see &lt;https://www.gnu.org/licenses/&gt;.

The teams and players of the sample data are fictional. Matches are played by chance from the figures given to the program: their results are not predictions of any real match.</source>
        <translation>Creaseby 4.2 is free software: you can redistribute it and/or modify it under the terms of the GNU General Public License as published by the Free Software Foundation, either version 3 of the License, or (at your option) any later version.

Creaseby is distributed in the hope that it will be useful, but WITHOUT ANY WARRANTY; without even the implied warranty of MERCHANTABILITY or FITNESS FOR A PARTICULAR PURPOSE. See the GNU General Public License for more details. You should have received a copy of the GNU General Public License along with Creaseby; if not, see &lt;https://www.gnu.org/licenses/&gt;.

The teams and players of the sample data are fictional. Matches are played by chance from the figures given to the program: their results are not predictions of any real match.</translation>
    </message>
</context>
<context>
    <name>creaseby::CommandRefusals</name>
    <message>
        <source>No match has been played yet: press Play Match to play one.</source>
        <translation>No match has been played yet: press Play Match to play one.</translation>
    </message>
    <message>
        <source>The scorecards of the last match are put away once another page is shown: play another match to see new ones.</source>
        <translation>The scorecards of the last match are put away once another page is shown: play another match to see new ones.</translation>
    </message>
    <message>
        <source>The last match had no second innings.</source>
        <translation>The last match had no second innings.</translation>
    </message>
    <message>
        <source>The last match had no third innings.</source>
        <translation>The last match had no third innings.</translation>
    </message>
    <message>
        <source>The last match had no fourth innings.</source>
        <translation>The last match had no fourth innings.</translation>
    </message>
    <message>
        <source>A match is being watched: wait for its end, or press Show whole match.</source>
        <translation>A match is being watched: wait for its end, or press Show whole match.</translation>
    </message>
    <message>
        <source>The match is not over yet: press Continue to see its next innings.</source>
        <translation>The match is not over yet: press Continue to see its next innings.</translation>
    </message>
    <message>
        <source>No player data is loaded: import a team data file or open a saved state of play.</source>
        <translation>No player data is loaded: import a team data file or open a saved state of play.</translation>
    </message>
    <message>
        <source>The match is over: play another match or look at the averages.</source>
        <translation>The match is over: play another match or look at the averages.</translation>
    </message>
    <message>
        <source>No series is in progress: start one with Play Match.</source>
        <translation>No series is in progress: start one with Play Match.</translation>
    </message>
    <message>
        <source>Current averages are those of the series in progress, and none is.</source>
        <translation>Current averages are those of the series in progress, and none is.</translation>
    </message>
    <message>
        <source>No records have been set yet: play a match first.</source>
        <translation>No records have been set yet: play a match first.</translation>
    </message>
    <message>
        <source>There is no next page to turn to.</source>
        <translation>There is no next page to turn to.</translation>
    </message>
    <message>
        <source>There is no previous page to turn to.</source>
        <translation>There is no previous page to turn to.</translation>
    </message>
    <message>
        <source>Opposition pages belong to a team&apos;s records: show Records For Each Team first.</source>
        <translation>Opposition pages belong to a team&apos;s records: show Records For Each Team first.</translation>
    </message>
    <message>
        <source>No further opposition has records against this team.</source>
        <translation>No further opposition has records against this team.</translation>
    </message>
    <message>
        <source>No earlier opposition has records against this team.</source>
        <translation>No earlier opposition has records against this team.</translation>
    </message>
</context>
<context>
    <name>creaseby::CommandTable</name>
    <message>
        <source>&amp;Export...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>Export &amp;Match...</source>
        <translation>Export &amp;Match...</translation>
    </message>
    <message>
        <source>View Player Data</source>
        <translation>View Player Data</translation>
    </message>
    <message>
        <source>Print Pre&amp;view</source>
        <translation>Print Pre&amp;view</translation>
    </message>
    <message>
        <source>P&amp;rint Setup...</source>
        <translation>P&amp;rint Setup...</translation>
    </message>
    <message>
        <source>Recent File</source>
        <translation>Recent File</translation>
    </message>
    <message>
        <source>Open this document</source>
        <translation>Open this document</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Play Match</source>
        <translation>Play Match</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>Rematch</source>
        <translation>Rematch</translation>
    </message>
    <message>
        <source>Forecast</source>
        <translation>Forecast</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Commentary</translation>
    </message>
    <message>
        <source>Worm Chart</source>
        <translation>Worm Chart</translation>
    </message>
    <message>
        <source>Manhattan Chart</source>
        <translation>Manhattan Chart</translation>
    </message>
    <message>
        <source>Watch Matches</source>
        <translation>Watch Matches</translation>
    </message>
    <message>
        <source>First Innings</source>
        <translation>First Innings</translation>
    </message>
    <message>
        <source>Second Innings</source>
        <translation>Second Innings</translation>
    </message>
    <message>
        <source>Third Innings</source>
        <translation>Third Innings</translation>
    </message>
    <message>
        <source>Fourth Innings</source>
        <translation>Fourth Innings</translation>
    </message>
    <message>
        <source>Leading Averages</source>
        <translation>Leading Averages</translation>
    </message>
    <message>
        <source>Averages For Each Team</source>
        <translation>Averages For Each Team</translation>
    </message>
    <message>
        <source>Current Averages</source>
        <translation>Current Averages</translation>
    </message>
    <message>
        <source>Reset Averages</source>
        <translation>Reset Averages</translation>
    </message>
    <message>
        <source>Reset Averages and Results</source>
        <translation>Reset Averages and Results</translation>
    </message>
    <message>
        <source>Next Page</source>
        <translation>Next Page</translation>
    </message>
    <message>
        <source>Previous Page</source>
        <translation>Previous Page</translation>
    </message>
    <message>
        <source>Overall Records</source>
        <translation>Overall Records</translation>
    </message>
    <message>
        <source>Records For Each Team</source>
        <translation>Records For Each Team</translation>
    </message>
    <message>
        <source>Next Team</source>
        <translation>Next Team</translation>
    </message>
    <message>
        <source>Previous Team</source>
        <translation>Previous Team</translation>
    </message>
    <message>
        <source>Next Opposition</source>
        <translation>Next Opposition</translation>
    </message>
    <message>
        <source>Previous Opposition</source>
        <translation>Previous Opposition</translation>
    </message>
    <message>
        <source>Show Results Table</source>
        <translation>Show Results Table</translation>
    </message>
    <message>
        <source>Reset Results Table</source>
        <translation>Reset Results Table</translation>
    </message>
    <message>
        <source>Reset Results and Averages</source>
        <translation>Reset Results and Averages</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Toolbar</translation>
    </message>
    <message>
        <source>&amp;Status Bar</source>
        <translation>&amp;Status Bar</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Help Topics</translation>
    </message>
    <message>
        <source>&amp;About creaseby4...</source>
        <translation>&amp;About creaseby4...</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Context Help</source>
        <translation>Context Help</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Undo</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Next Pane</source>
        <translation>Next Pane</translation>
    </message>
    <message>
        <source>Previous Pane</source>
        <translation>Previous Pane</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Match</source>
        <translation>&amp;Match</translation>
    </message>
    <message>
        <source>Innings</source>
        <translation>Innings</translation>
    </message>
    <message>
        <source>Averages</source>
        <translation>Averages</translation>
    </message>
    <message>
        <source>Records</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Results</source>
        <translation>Results</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>Import from &amp;Cricsheet...</source>
        <translation>Import from &amp;Cricsheet...</translation>
    </message>
    <message>
        <source>E&amp;dit Player Data...</source>
        <translation>E&amp;dit Player Data...</translation>
    </message>
    <message>
        <source>&amp;Import Team Data</source>
        <translation>&amp;Import Team Data</translation>
    </message>
    <message>
        <source>Import player data from text file</source>
        <translation>Import player data from text file</translation>
    </message>
    <message>
        <source>Import Player Data Text</source>
        <translation>Import Player Data Text</translation>
    </message>
    <message>
        <source>Make player data from Cricsheet&apos;s ball-by-ball match files and import it</source>
        <translation>Make player data from Cricsheet&apos;s ball-by-ball match files and import it</translation>
    </message>
    <message>
        <source>Import from Cricsheet</source>
        <translation>Import from Cricsheet</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>Open an existing document</source>
        <translation>Open an existing document</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save the active document</source>
        <translation>Save the active document</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Write the page shown as a CSV or HTML file</source>
        <translation>Write the page shown as a CSV or HTML file</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Write the whole last match as one HTML file</source>
        <translation>Write the whole last match as one HTML file</translation>
    </message>
    <message>
        <source>Export Match</source>
        <translation>Export Match</translation>
    </message>
    <message>
        <source>Make or mend the teams and players of a player data file</source>
        <translation>Make or mend the teams and players of a player data file</translation>
    </message>
    <message>
        <source>Edit Player Data</source>
        <translation>Edit Player Data</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Print...</translation>
    </message>
    <message>
        <source>Print the active document</source>
        <translation>Print the active document</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Display full pages</source>
        <translation>Display full pages</translation>
    </message>
    <message>
        <source>Print Preview</source>
        <translation>Print Preview</translation>
    </message>
    <message>
        <source>Change the printer and printing options</source>
        <translation>Change the printer and printing options</translation>
    </message>
    <message>
        <source>Print Setup</source>
        <translation>Print Setup</translation>
    </message>
    <message>
        <source>Quit the application; prompts to save documents</source>
        <translation>Quit the application; prompts to save documents</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>Copy the selection and put it on the Clipboard</source>
        <translation>Copy the selection and put it on the Clipboard</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Start match, championship or series</source>
        <translation>Start match, championship or series</translation>
    </message>
    <message>
        <source>Match</source>
        <translation>Match</translation>
    </message>
    <message>
        <source>Play next match in series</source>
        <translation>Play next match in series</translation>
    </message>
    <message>
        <source>Forecast the series or championship from many simulated runs</source>
        <translation>Forecast the series or championship from many simulated runs</translation>
    </message>
    <message>
        <source>Display the last match ball by ball</source>
        <translation>Display the last match ball by ball</translation>
    </message>
    <message>
        <source>Display the runs of each innings over by over</source>
        <translation>Display the runs of each innings over by over</translation>
    </message>
    <message>
        <source>Worm</source>
        <translation>Worm</translation>
    </message>
    <message>
        <source>Display the runs of each over as bars</source>
        <translation>Display the runs of each over as bars</translation>
    </message>
    <message>
        <source>Manhattan</source>
        <translation>Manhattan</translation>
    </message>
    <message>
        <source>Show each match unfold ball by ball as it is played</source>
        <translation>Show each match unfold ball by ball as it is played</translation>
    </message>
    <message>
        <source>Watch</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>Display first innings</source>
        <translation>Display first innings</translation>
    </message>
    <message>
        <source>Display second innings</source>
        <translation>Display second innings</translation>
    </message>
    <message>
        <source>Display third innings</source>
        <translation>Display third innings</translation>
    </message>
    <message>
        <source>Display fourth innings</source>
        <translation>Display fourth innings</translation>
    </message>
    <message>
        <source>Display leading averages</source>
        <translation>Display leading averages</translation>
    </message>
    <message>
        <source>Display averages for each team</source>
        <translation>Display averages for each team</translation>
    </message>
    <message>
        <source>Team Averages</source>
        <translation>Team Averages</translation>
    </message>
    <message>
        <source>Display current averages</source>
        <translation>Display current averages</translation>
    </message>
    <message>
        <source>Display next page</source>
        <translation>Display next page</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Display previous page</source>
        <translation>Display previous page</translation>
    </message>
    <message>
        <source>Previous</source>
        <translation>Previous</translation>
    </message>
    <message>
        <source>Display overall records</source>
        <translation>Display overall records</translation>
    </message>
    <message>
        <source>Display records for each team</source>
        <translation>Display records for each team</translation>
    </message>
    <message>
        <source>Team Records</source>
        <translation>Team Records</translation>
    </message>
    <message>
        <source>Display records against next team</source>
        <translation>Display records against next team</translation>
    </message>
    <message>
        <source>Next Opponents</source>
        <translation>Next Opponents</translation>
    </message>
    <message>
        <source>Display records against previous team</source>
        <translation>Display records against previous team</translation>
    </message>
    <message>
        <source>Previous Opponents</source>
        <translation>Previous Opponents</translation>
    </message>
    <message>
        <source>Display results table</source>
        <translation>Display results table</translation>
    </message>
    <message>
        <source>Show or hide the toolbar</source>
        <translation>Show or hide the toolbar</translation>
    </message>
    <message>
        <source>Toggle ToolBar</source>
        <translation>Toggle ToolBar</translation>
    </message>
    <message>
        <source>Show or hide the status bar</source>
        <translation>Show or hide the status bar</translation>
    </message>
    <message>
        <source>Toggle StatusBar</source>
        <translation>Toggle StatusBar</translation>
    </message>
    <message>
        <source>List Help topics</source>
        <translation>List Help topics</translation>
    </message>
    <message>
        <source>Help Topics</source>
        <translation>Help Topics</translation>
    </message>
    <message>
        <source>Display program information, version number and copyright</source>
        <translation>Display program information, version number and copyright</translation>
    </message>
    <message>
        <source>About</source>
        <translation>About</translation>
    </message>
    <message>
        <source>C&amp;arry Careers Forward...</source>
        <translation>C&amp;arry Careers Forward...</translation>
    </message>
    <message>
        <source>Write the next season&apos;s player data: each career carried forward by the matches since the import, the state of play opened or the last championship began</source>
        <translation>Write the next season&apos;s player data: each career carried forward by the matches since the import, the state of play opened or the last championship began</translation>
    </message>
    <message>
        <source>Carry Careers Forward</source>
        <translation>Carry Careers Forward</translation>
    </message>
    <message>
        <source>Next innings (F5)</source>
        <translation>Next innings (F5)</translation>
    </message>
</context>
<context>
    <name>creaseby::CompetitionStatus</name>
    <message>
        <source>Championship: fixture %1 of %2</source>
        <translation>Championship: fixture %1 of %2</translation>
    </message>
    <message>
        <source>Series: %1 v %2, match %3 of %4 (%5-%6)</source>
        <translation>Series: %1 v %2, match %3 of %4 (%5-%6)</translation>
    </message>
</context>
<context>
    <name>creaseby::CricsheetImportDialog</name>
    <message>
        <source>Import from Cricsheet</source>
        <translation>Import from Cricsheet</translation>
    </message>
    <message>
        <source>Match files</source>
        <translation>Match files</translation>
    </message>
    <message>
        <source>Add &amp;Files...</source>
        <translation>Add &amp;Files...</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Remove</translation>
    </message>
    <message>
        <source>&amp;Match files, folders and zips:</source>
        <translation>&amp;Match files, folders and zips:</translation>
    </message>
    <message>
        <source>&amp;Browse...</source>
        <translation>&amp;Browse...</translation>
    </message>
    <message>
        <source>&amp;Save player data as:</source>
        <translation>&amp;Save player data as:</translation>
    </message>
    <message>
        <source>The form of the matches</source>
        <translation>The form of the matches</translation>
    </message>
    <message>
        <source>One-day (50 overs a side)</source>
        <translation>One-day (50 overs a side)</translation>
    </message>
    <message>
        <source>T20 (as one-day data)</source>
        <translation>T20 (as one-day data)</translation>
    </message>
    <message>
        <source>First-class</source>
        <translation>First-class</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Test</translation>
    </message>
    <message>
        <source>F&amp;orm:</source>
        <translation>F&amp;orm:</translation>
    </message>
    <message>
        <source>YYYY-MM-DD, or empty for no limit</source>
        <translation>YYYY-MM-DD, or empty for no limit</translation>
    </message>
    <message>
        <source>Played &amp;to:</source>
        <translation>Played &amp;to:</translation>
    </message>
    <message>
        <source>names with commas between; empty for the 25 with most matches</source>
        <translation>names with commas between; empty for the 25 with most matches</translation>
    </message>
    <message>
        <source>That of most of the matches</source>
        <translation>That of most of the matches</translation>
    </message>
    <message>
        <source>Men&apos;s matches</source>
        <translation>Men&apos;s matches</translation>
    </message>
    <message>
        <source>Women&apos;s matches</source>
        <translation>Women&apos;s matches</translation>
    </message>
    <message>
        <source>&amp;Gender:</source>
        <translation>&amp;Gender:</translation>
    </message>
    <message>
        <source>Bowling styles list</source>
        <translation>Bowling styles list</translation>
    </message>
    <message>
        <source>Wicket-keepers list</source>
        <translation>Wicket-keepers list</translation>
    </message>
    <message>
        <source>CSV files (*.csv);;All files (*)</source>
        <translation>CSV files (*.csv);;All files (*)</translation>
    </message>
    <message>
        <source>St&amp;yles (player,style):</source>
        <translation>St&amp;yles (player,style):</translation>
    </message>
    <message>
        <source>Bro&amp;wse...</source>
        <translation>Bro&amp;wse...</translation>
    </message>
    <message>
        <source>&amp;Keepers (team,player):</source>
        <translation>&amp;Keepers (team,player):</translation>
    </message>
    <message>
        <source>&amp;Convert and Import</source>
        <translation>&amp;Convert and Import</translation>
    </message>
    <message>
        <source>Cricsheet&apos;s data is under the Open Data Commons Attribution License: the file written credits it; keep that line.</source>
        <translation>Cricsheet&apos;s data is under the Open Data Commons Attribution License: the file written credits it; keep that line.</translation>
    </message>
    <message>
        <source>optional CSV file</source>
        <translation>optional CSV file</translation>
    </message>
    <message>
        <source>Cricsheet Match Files</source>
        <translation>Cricsheet Match Files</translation>
    </message>
    <message>
        <source>Cricsheet files (*.json *.zip);;All files (*)</source>
        <translation>Cricsheet files (*.json *.zip);;All files (*)</translation>
    </message>
    <message>
        <source>Folder of Cricsheet Match Files</source>
        <translation>Folder of Cricsheet Match Files</translation>
    </message>
    <message>
        <source>Save Player Data</source>
        <translation>Save Player Data</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>Add the Cricsheet match files, folders or zips to read.</source>
        <translation>Add the Cricsheet match files, folders or zips to read.</translation>
    </message>
    <message>
        <source>Choose where to write the player data file.</source>
        <translation>Choose where to write the player data file.</translation>
    </message>
    <message>
        <source>Save player data as: %1 does not end in .txt, as player data files do.</source>
        <translation>Save player data as: %1 does not end in .txt, as player data files do.</translation>
    </message>
    <message>
        <source>Played from: %1 is not a date written YYYY-MM-DD. Leave it empty for no limit.</source>
        <translation>Played from: %1 is not a date written YYYY-MM-DD. Leave it empty for no limit.</translation>
    </message>
    <message>
        <source>Played to: %1 is not a date written YYYY-MM-DD. Leave it empty for no limit.</source>
        <translation>Played to: %1 is not a date written YYYY-MM-DD. Leave it empty for no limit.</translation>
    </message>
    <message>
        <source>Played from: %1 is after Played to: %2.</source>
        <translation>Played from: %1 is after Played to: %2.</translation>
    </message>
    <message>
        <source>Teams: %1 has an empty name between its commas.</source>
        <translation>Teams: %1 has an empty name between its commas.</translation>
    </message>
    <message>
        <source>Teams: %1 teams are named; the player data holds 25.</source>
        <translation>Teams: %1 teams are named; the player data holds 25.</translation>
    </message>
    <message>
        <source>Add Fo&amp;lder...</source>
        <translation>Add Fo&amp;lder...</translation>
    </message>
    <message>
        <source>&amp;Played from:</source>
        <translation>&amp;Played from:</translation>
    </message>
    <message>
        <source>Te&amp;ams:</source>
        <translation>Te&amp;ams:</translation>
    </message>
    <message>
        <source>Brows&amp;e...</source>
        <translation>Brows&amp;e...</translation>
    </message>
</context>
<context>
    <name>creaseby::HelpWindow</name>
    <message>
        <source>creaseby4 Help</source>
        <translation>creaseby4 Help</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Help text</translation>
    </message>
    <message>
        <source>The help page is not part of this build of creaseby.</source>
        <translation>The help page is not part of this build of creaseby.</translation>
    </message>
</context>
<context>
    <name>creaseby::KeyedBox</name>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>&amp;Discard</source>
        <translation>&amp;Discard</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Retry</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>C&amp;lose</translation>
    </message>
</context>
<context>
    <name>creaseby::PlayerDataEditor</name>
    <message>
        <source>&amp;New</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Open...</source>
        <translation>&amp;Open...</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Save</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Save &amp;As...</translation>
    </message>
    <message>
        <source>&amp;Import into Creaseby</source>
        <translation>&amp;Import into Creaseby</translation>
    </message>
    <message>
        <source>Save the file and import it as the program&apos;s player data</source>
        <translation>Save the file and import it as the program&apos;s player data</translation>
    </message>
    <message>
        <source>&amp;Export Team as CSV...</source>
        <translation>&amp;Export Team as CSV...</translation>
    </message>
    <message>
        <source>Export All &amp;Players as CSV...</source>
        <translation>Export All &amp;Players as CSV...</translation>
    </message>
    <message>
        <source>Read Team from &amp;CSV...</source>
        <translation>Read Team from &amp;CSV...</translation>
    </message>
    <message>
        <source>Read All Teams from CS&amp;V...</source>
        <translation>Read All Teams from CS&amp;V...</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Close</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Copy Players</source>
        <translation>&amp;Copy Players</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>&amp;Add Team</source>
        <translation>&amp;Add Team</translation>
    </message>
    <message>
        <source>Re&amp;name Team</source>
        <translation>Re&amp;name Team</translation>
    </message>
    <message>
        <source>&amp;Remove Team</source>
        <translation>&amp;Remove Team</translation>
    </message>
    <message>
        <source>Move Team &amp;Up</source>
        <translation>Move Team &amp;Up</translation>
    </message>
    <message>
        <source>Move Team &amp;Down</source>
        <translation>Move Team &amp;Down</translation>
    </message>
    <message>
        <source>&amp;Add Player</source>
        <translation>&amp;Add Player</translation>
    </message>
    <message>
        <source>D&amp;uplicate Player</source>
        <translation>D&amp;uplicate Player</translation>
    </message>
    <message>
        <source>&amp;Remove Player</source>
        <translation>&amp;Remove Player</translation>
    </message>
    <message>
        <source>Move Player &amp;Up</source>
        <translation>Move Player &amp;Up</translation>
    </message>
    <message>
        <source>Move Player &amp;Down</source>
        <translation>Move Player &amp;Down</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Team</source>
        <translation>&amp;Team</translation>
    </message>
    <message>
        <source>&amp;Player</source>
        <translation>&amp;Player</translation>
    </message>
    <message>
        <source>Free text at the head of the file, before the data: anything but a &quot;$&quot;, which starts the data.</source>
        <translation>Free text at the head of the file, before the data: anything but a &quot;$&quot;, which starts the data.</translation>
    </message>
    <message>
        <source>&amp;Notes:</source>
        <translation>&amp;Notes:</translation>
    </message>
    <message>
        <source>Tea&amp;ms:</source>
        <translation>Tea&amp;ms:</translation>
    </message>
    <message>
        <source>Players</source>
        <translation>Players</translation>
    </message>
    <message>
        <source>Pro&amp;blems (double-click or press Enter to go to one):</source>
        <translation>Pro&amp;blems (double-click or press Enter to go to one):</translation>
    </message>
    <message>
        <source>Change Form of Cricket</source>
        <translation>Change Form of Cricket</translation>
    </message>
    <message>
        <source>A &quot;$&quot; starts the data, so the notes cannot hold one.</source>
        <translation>A &quot;$&quot; starts the data, so the notes cannot hold one.</translation>
    </message>
    <message>
        <source>Edit Notes</source>
        <translation>Edit Notes</translation>
    </message>
    <message>
        <source>A comma ends a value in the file, so a name cannot hold one.</source>
        <translation>A comma ends a value in the file, so a name cannot hold one.</translation>
    </message>
    <message>
        <source>Rename Team</source>
        <translation>Rename Team</translation>
    </message>
    <message>
        <source>That change does not fit: a file holds 25 teams of 25 players at most.</source>
        <translation>That change does not fit: a file holds 25 teams of 25 players at most.</translation>
    </message>
    <message>
        <source>Not a form of cricket (%1)</source>
        <translation>Not a form of cricket (%1)</translation>
    </message>
    <message>
        <source>Pla&amp;yers (add a team first)</source>
        <translation>Pla&amp;yers (add a team first)</translation>
    </message>
    <message numerus="yes">
        <source>Pla&amp;yers of %1 (%n of 25):</source>
        <translation>
            <numerusform>Pla&amp;yers of %1 (%n of 25):</numerusform>
            <numerusform>Pla&amp;yers of %1 (%n of 25):</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n player(s)</source>
        <translation>
            <numerusform>%n player</numerusform>
            <numerusform>%n players</numerusform>
        </translation>
    </message>
    <message>
        <source>Refused: %1</source>
        <translation>Refused: %1</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warning: %1</translation>
    </message>
    <message>
        <source>The import takes this file as it is.</source>
        <translation>The import takes this file as it is.</translation>
    </message>
    <message numerus="yes">
        <source>The import takes this file, with %n warning(s).</source>
        <translation>
            <numerusform>The import takes this file, with %n warning.</numerusform>
            <numerusform>The import takes this file, with %n warnings.</numerusform>
        </translation>
    </message>
    <message>
        <source>The import would refuse this file: &quot;Selected file is not recognised by Creaseby&quot;.</source>
        <translation>The import would refuse this file: &quot;Selected file is not recognised by Creaseby&quot;.</translation>
    </message>
    <message>
        <source>The import would refuse this file: &quot;This file may contain errors, please check data.&quot;</source>
        <translation>The import would refuse this file: &quot;This file may contain errors, please check data.&quot;</translation>
    </message>
    <message>
        <source>Problems: %1 refused, %2 warnings</source>
        <translation>Problems: %1 refused, %2 warnings</translation>
    </message>
    <message>
        <source>Untitled</source>
        <translation>Untitled</translation>
    </message>
    <message>
        <source>%1[*] - Player Data Editor</source>
        <translation>%1[*] - Player Data Editor</translation>
    </message>
    <message>
        <source>A comma cannot be part of a value.</source>
        <translation>A comma cannot be part of a value.</translation>
    </message>
    <message>
        <source>Save the changes to %1 before closing?</source>
        <translation>Save the changes to %1 before closing?</translation>
    </message>
    <message>
        <source>New Team %1</source>
        <translation>New Team %1</translation>
    </message>
    <message>
        <source>Add Team</source>
        <translation>Add Team</translation>
    </message>
    <message>
        <source>Remove Team</source>
        <translation>Remove Team</translation>
    </message>
    <message>
        <source>Move Team Up</source>
        <translation>Move Team Up</translation>
    </message>
    <message>
        <source>Move Team Down</source>
        <translation>Move Team Down</translation>
    </message>
    <message>
        <source>New Player</source>
        <translation>New Player</translation>
    </message>
    <message>
        <source>Add Player</source>
        <translation>Add Player</translation>
    </message>
    <message numerus="yes">
        <source>Duplicate %n Player(s)</source>
        <translation>
            <numerusform>Duplicate %n Player</numerusform>
            <numerusform>Duplicate %n Players</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Remove %n Player(s)</source>
        <translation>
            <numerusform>Remove %n Player</numerusform>
            <numerusform>Remove %n Players</numerusform>
        </translation>
    </message>
    <message>
        <source>Move Player Up</source>
        <translation>Move Player Up</translation>
    </message>
    <message>
        <source>Move Player Down</source>
        <translation>Move Player Down</translation>
    </message>
    <message numerus="yes">
        <source>%n player(s) cannot be added: a team holds 25 players at most.</source>
        <translation>
            <numerusform>%n player cannot be added: a team holds 25 players at most.</numerusform>
            <numerusform>%n players cannot be added: a team holds 25 players at most.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Paste %n Player(s)</source>
        <translation>
            <numerusform>Paste %n Player</numerusform>
            <numerusform>Paste %n Players</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose the cell to paste into, or paste whole players: the name and the ten figures of each.</source>
        <translation>Choose the cell to paste into, or paste whole players: the name and the ten figures of each.</translation>
    </message>
    <message>
        <source>The pasted text holds a comma inside a value, which the player data file cannot hold.</source>
        <translation>The pasted text holds a comma inside a value, which the player data file cannot hold.</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Player Data Editor</source>
        <translation>Player Data Editor</translation>
    </message>
    <message>
        <source>the new file</source>
        <translation>the new file</translation>
    </message>
    <message>
        <source>Save the changes to %1 before starting a new file?</source>
        <translation>Save the changes to %1 before starting a new file?</translation>
    </message>
    <message>
        <source>Save the changes to %1 before opening another file?</source>
        <translation>Save the changes to %1 before opening another file?</translation>
    </message>
    <message>
        <source>The file %1 could not be read: %2. Nothing has been opened.</source>
        <translation>The file %1 could not be read: %2. Nothing has been opened.</translation>
    </message>
    <message>
        <source>%1 has values longer than their widths, which the import reads as the start of the value after them. The editor shows the values as the import reads them; the file&apos;s own problems are in the details.</source>
        <translation>%1 has values longer than their widths, which the import reads as the start of the value after them. The editor shows the values as the import reads them; the file&apos;s own problems are in the details.</translation>
    </message>
    <message>
        <source>%1 could not be read to its end: %2
The editor shows what was read up to there. Saving the file would keep only that.</source>
        <translation>%1 could not be read to its end: %2
The editor shows what was read up to there. Saving the file would keep only that.</translation>
    </message>
    <message>
        <source>%1 was not read to its end. Saving replaces it with what the editor shows, and the rest of the file is lost. Save it all the same?</source>
        <translation>%1 was not read to its end. Saving replaces it with what the editor shows, and the rest of the file is lost. Save it all the same?</translation>
    </message>
    <message>
        <source>The import would refuse this file: %1
Save it all the same?</source>
        <translation>The import would refuse this file: %1
Save it all the same?</translation>
    </message>
    <message>
        <source>Some values are longer than the file holds (22 characters for a team name, 18 for a player, 9 for a figure): the import reads the rest of each as the next value, and every value after it one place on. Save it all the same?</source>
        <translation>Some values are longer than the file holds (22 characters for a team name, 18 for a player, 9 for a figure): the import reads the rest of each as the next value, and every value after it one place on. Save it all the same?</translation>
    </message>
    <message>
        <source>With the teams now changed in number or order the book no longer fits them: at the next import of this file it will be set aside as damaged (kept as %1.bad) and the records start afresh.</source>
        <translation>With the teams now changed in number or order the book no longer fits them: at the next import of this file it will be set aside as damaged (kept as %1.bad) and the records start afresh.</translation>
    </message>
    <message>
        <source>The teams are now changed in number or order, but the book still seems to fit them: its records will stand against the teams now in those places.</source>
        <translation>The teams are now changed in number or order, but the book still seems to fit them: its records will stand against the teams now in those places.</translation>
    </message>
    <message>
        <source>%1 has a records book, %2, which keeps its records by the places of the teams in the file. %3
Save the file all the same?</source>
        <translation>%1 has a records book, %2, which keeps its records by the places of the teams in the file. %3
Save the file all the same?</translation>
    </message>
    <message>
        <source>The file %1 could not be written. Nothing has been changed.</source>
        <translation>The file %1 could not be written. Nothing has been changed.</translation>
    </message>
    <message>
        <source>Saved %1</source>
        <translation>Saved %1</translation>
    </message>
    <message>
        <source>The file %1 could not be written.</source>
        <translation>The file %1 could not be written.</translation>
    </message>
    <message>
        <source>Wrote %1</source>
        <translation>Wrote %1</translation>
    </message>
    <message>
        <source>The file %1 could not be read. Nothing has been changed.</source>
        <translation>The file %1 could not be read. Nothing has been changed.</translation>
    </message>
    <message>
        <source>%1 cannot be read as players. Nothing has been changed.</source>
        <translation>%1 cannot be read as players. Nothing has been changed.</translation>
    </message>
    <message>
        <source>%1 holds %2 players; a team holds 25 at most. Nothing has been changed.</source>
        <translation>%1 holds %2 players; a team holds 25 at most. Nothing has been changed.</translation>
    </message>
    <message>
        <source>Read Team from CSV</source>
        <translation>Read Team from CSV</translation>
    </message>
    <message>
        <source>%1 does not name the team of each player (a &quot;Team&quot; column), so it cannot give the teams. Read it into one team instead. Nothing has been changed.</source>
        <translation>%1 does not name the team of each player (a &quot;Team&quot; column), so it cannot give the teams. Read it into one team instead. Nothing has been changed.</translation>
    </message>
    <message>
        <source>%1 cannot be read as teams. Nothing has been changed.</source>
        <translation>%1 cannot be read as teams. Nothing has been changed.</translation>
    </message>
    <message>
        <source>Read All Teams from CSV</source>
        <translation>Read All Teams from CSV</translation>
    </message>
    <message>
        <source>Open Player Data</source>
        <translation>Open Player Data</translation>
    </message>
    <message>
        <source>Text Files (*.txt)</source>
        <translation>Text Files (*.txt)</translation>
    </message>
    <message>
        <source>Save Player Data</source>
        <translation>Save Player Data</translation>
    </message>
    <message>
        <source>Export All Players as CSV</source>
        <translation>Export All Players as CSV</translation>
    </message>
    <message>
        <source>Export Team as CSV</source>
        <translation>Export Team as CSV</translation>
    </message>
    <message>
        <source>CSV Files (*.csv)</source>
        <translation>CSV Files (*.csv)</translation>
    </message>
    <message>
        <source>CSV Files (*.csv *.txt)</source>
        <translation>CSV Files (*.csv *.txt)</translation>
    </message>
    <message>
        <source>F&amp;orm of cricket:</source>
        <translation>F&amp;orm of cricket:</translation>
    </message>
</context>
<context>
    <name>creaseby::PlayersTableModel</name>
    <message>
        <source>Seam</source>
        <translation>Seam</translation>
    </message>
    <message>
        <source>Spin</source>
        <translation>Spin</translation>
    </message>
    <message>
        <source>Bowler type</source>
        <translation>Bowler type</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Keeper</source>
        <translation>Keeper</translation>
    </message>
    <message>
        <source>Matches</source>
        <translation>Matches</translation>
    </message>
    <message>
        <source>Batting
position</source>
        <translation>Batting
position</translation>
    </message>
    <message>
        <source>Batting av.
(runs/out)</source>
        <translation>Batting av.
(runs/out)</translation>
    </message>
    <message>
        <source>Career
overs</source>
        <translation>Career
overs</translation>
    </message>
    <message>
        <source>Strike rate
(balls/wkt)</source>
        <translation>Strike rate
(balls/wkt)</translation>
    </message>
    <message>
        <source>Economy
(runs/over)</source>
        <translation>Economy
(runs/over)</translation>
    </message>
    <message>
        <source>Bowling
order</source>
        <translation>Bowling
order</translation>
    </message>
    <message>
        <source>Bowler
type</source>
        <translation>Bowler
type</translation>
    </message>
    <message>
        <source>Selection
weight</source>
        <translation>Selection
weight</translation>
    </message>
    <message>
        <source>The player&apos;s name as the scorecard shows it: 18 characters at most.</source>
        <translation>The player&apos;s name as the scorecard shows it: 18 characters at most.</translation>
    </message>
    <message>
        <source>The team&apos;s wicket-keeper, written in the file as -1 in the bowling order.</source>
        <translation>The team&apos;s wicket-keeper, written in the file as -1 in the bowling order.</translation>
    </message>
    <message>
        <source>Matches played. Weighs the correction of a new player&apos;s figures and divides the career overs into overs per match.</source>
        <translation>Matches played. Weighs the correction of a new player&apos;s figures and divides the career overs into overs per match.</translation>
    </message>
    <message>
        <source>The usual place in the batting order, 1 to 11: below 3 an opener, below 7 the top order, 8 and above a tail-ender. The eleven bats in this order; a minus sign puts a player ahead in the first eleven.</source>
        <translation>The usual place in the batting order, 1 to 11: below 3 an opener, below 7 the top order, 8 and above a tail-ender. The eleven bats in this order; a minus sign puts a player ahead in the first eleven.</translation>
    </message>
    <message>
        <source>Career batting average: runs scored per dismissal. Drives run scoring and dismissals.</source>
        <translation>Career batting average: runs scored per dismissal. Drives run scoring and dismissals.</translation>
    </message>
    <message>
        <source>Career overs bowled, 0 for a player who does not bowl. The import makes them overs per match; the computer picks its bowlers by them.</source>
        <translation>Career overs bowled, 0 for a player who does not bowl. The import makes them overs per match; the computer picks its bowlers by them.</translation>
    </message>
    <message>
        <source>Bowling strike rate: balls bowled per wicket taken. Drives the bowler&apos;s chance of a wicket.</source>
        <translation>Bowling strike rate: balls bowled per wicket taken. Drives the bowler&apos;s chance of a wicket.</translation>
    </message>
    <message>
        <source>Runs conceded per over. The import makes it runs per 100 balls.</source>
        <translation>Runs conceded per over. The import makes it runs per 100 balls.</translation>
    </message>
    <message>
        <source>The bowler&apos;s place in his side&apos;s bowling order: the lowest bowls first. -1 marks the wicket-keeper; tick Keeper instead of typing it.</source>
        <translation>The bowler&apos;s place in his side&apos;s bowling order: the lowest bowls first. -1 marks the wicket-keeper; tick Keeper instead of typing it.</translation>
    </message>
    <message>
        <source>Spin (written as 3) brings stumpings and is helped by a turning pitch; seam or pace (any other number) is helped by movement.</source>
        <translation>Spin (written as 3) brings stumpings and is helped by a turning pitch; seam or pace (any other number) is helped by movement.</translation>
    </message>
    <message>
        <source>Preference for selection: the computer ranks players by (weight + 5) times a random fraction.</source>
        <translation>Preference for selection: the computer ranks players by (weight + 5) times a random fraction.</translation>
    </message>
    <message>
        <source>Make Wicket-Keeper</source>
        <translation>Make Wicket-Keeper</translation>
    </message>
    <message>
        <source>Stop Keeping Wicket</source>
        <translation>Stop Keeping Wicket</translation>
    </message>
    <message>
        <source>Edit %1</source>
        <translation>Edit %1</translation>
    </message>
    <message>
        <source>Career
runs</source>
        <translation>Career
runs</translation>
    </message>
    <message>
        <source>Career runs, as the sample files&apos; notes call this figure. It is kept in the file, but the match rules do not read it: any number plays the same.</source>
        <translation>Career runs, as the sample files&apos; notes call this figure. It is kept in the file, but the match rules do not read it: any number plays the same.</translation>
    </message>
</context>
<context>
    <name>creaseby::WatchPanel</name>
    <message>
        <source>Watch</source>
        <translation>Watch</translation>
    </message>
    <message>
        <source>&amp;Speed:</source>
        <translation>&amp;Speed:</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Speed</translation>
    </message>
    <message>
        <source>a whole innings</source>
        <translation>a whole innings</translation>
    </message>
    <message>
        <source>&amp;Pause</source>
        <translation>&amp;Pause</translation>
    </message>
    <message>
        <source>S&amp;kip to end of innings</source>
        <translation>S&amp;kip to end of innings</translation>
    </message>
    <message>
        <source>Show &amp;whole match</source>
        <translation>Show &amp;whole match</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Skip to end of innings</source>
        <translation>Skip to end of innings</translation>
    </message>
    <message>
        <source>Show whole match</source>
        <translation>Show whole match</translation>
    </message>
    <message>
        <source>Commentary</source>
        <translation>Commentary</translation>
    </message>
    <message>
        <source>1 ball a second</source>
        <translation>1 ball a second</translation>
    </message>
    <message>
        <source>%1 balls a second</source>
        <translation>%1 balls a second</translation>
    </message>
    <message>
        <source>&amp;Resume</source>
        <translation>&amp;Resume</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Resume</translation>
    </message>
</context>
</TS>
