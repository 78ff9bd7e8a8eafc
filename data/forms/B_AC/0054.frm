% Local stresses at a nozzle in a cylindrical shell by WRC Bulletin 107:
% the membrane and bending stresses of the radial load P and the moments Mc
% and ML at the points A to D, upper (u) and lower (l) surface: factor from
% the figure times the unit stress (membrane N/T, bending 6 M/T^2, with Kn
% and Kb). The first figure is that of the circumferential, the second that
% of the longitudinal stresses; a second line gives the factor at C and D.


 {
 {                                          Stresses in {
 Quantity         Figure    Factor   Au        Bu        Cu        Du
                                     Al        Bl        Cl        Dl
 N = Nphi or Nx, M = Mphi or Mx, b = beta; figures circ.|long.; 2nd line C,D
 N/(P/Rm)         4C|3C     {        {         {         {         {
                  3C|4C     {        {         {         {         {
 M/P              2C-1|1C-1 {        {         {         {         {
                  1C|2C     {        {         {         {         {
 N/(Mc/(Rm^2 b))  3A|4A     {        {         {         {         {
                                     {         {         {         {
 M/(Mc/(Rm b))    1A|2A     {        {         {         {         {
                                     {         {         {         {
 N/(ML/(Rm^2 b))  3B|4B     {        {         {         {         {
                                     {         {         {         {
 M/(ML/(Rm b))    1B|2B     {        {         {         {         {
                                     {         {         {         {
 Pressure stress                     {         {         {         {
                                     {         {         {         {
                                                                 Page {  of {
