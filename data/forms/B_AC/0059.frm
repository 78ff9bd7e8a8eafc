% Local stresses at a nozzle in a spherical shell or formed head by WRC
% Bulletin 107: the membrane and bending stresses of the radial load P and
% the moments M1 and M2 at the points A to D, upper (u) and lower (l)
% surface: factor from the figures SR-2/SR-3 (solid), SP-1 to SP-10 and
% SM-1 to SM-10 (hollow) times the unit stress, with Kn and Kb.


 {
 {                                          Stresses in {
 Quantity         Figure    Factor   Au        Bu        Cu        Du
                                     Al        Bl        Cl        Dl
 N = Nx or Ny, M = Mx or My (direction x or y), T the effective thickness
 N T/P            SP|SR     {        {         {         {         {
                                     {         {         {         {
 M/P              SP|SR     {        {         {         {         {
                                     {         {         {         {
 N T sqrt(RmT)/M1 SP|SR     {        {         {         {         {
                                     {         {         {         {
 M sqrt(RmT)/M1   SP|SR     {        {         {         {         {
                                     {         {         {         {
 N T sqrt(RmT)/M2 SP|SR     {        {         {         {         {
                                     {         {         {         {
 M sqrt(RmT)/M2   SP|SR     {        {         {         {         {
                                     {         {         {         {
 Pressure stress                     {         {         {         {
                                     {         {         {         {
                                                                 Page {  of {
