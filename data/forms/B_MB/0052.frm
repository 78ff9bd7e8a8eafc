% ASME VIII-1 UHX-13.4, fixed tubesheet: the operating load cases 5 to 13
% with the tubesheet metal temperature T', the shell-side pressure Ps and
% shell mean metal temperature Ts,m, the tube-side pressure Pt and tube
% mean metal temperature Tt,m, and the axial differential thermal
% expansion gamma of each case (UHX-13.5.5); a dash for a case not given.


 OPERATING CONDITIONS OF THE LOAD CASES (ASME VIII-1 UHX-13.4)
 -------------------------------------------------------------
 Load case             T'       Ps       Ts,m     Pt       Tt,m     gamma
                       {        {        {        {        {        {
 {                     {        {        {        {        {        {
 {                     {        {        {        {        {        {
 {                     {        {        {        {        {        {
 {                     {        {        {        {        {        {
 {                     {        {        {        {        {        {
 {                     {        {        {        {        {        {
 {                     {        {        {        {        {        {
 {                     {        {        {        {        {        {
 {                     {        {        {        {        {        {
