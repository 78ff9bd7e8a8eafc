% Local stresses at a nozzle in a spherical shell or formed head by WRC
% Bulletin 107: the membrane and bending stresses of the radial load P and
% the moments M1 and M2 at the points A to D, upper (u) and lower (l)
% surface: factor from the figures SP-1 to SP-10 (radial load) and SM-1 to
% SM-10 (moments) of a hollow attachment, SR-2 and SR-3 of a solid one,
% times the unit stress, with Kn and Kb.


 {
 {                                          Stresses in {
 Quantity         Figure    Factor   Au        Bu        Cu        Du
                                     Al        Bl        Cl        Dl
 N = Nx or Ny, M = Mx or My (direction x or y), T the effective thickness
 N T/P            SP|SR     {        {         {         {         {
                                     {         {         {         {
 M/P              SP|SR     {        {         {         {         {
                                     {         {         {         {
 N T sqrt(RmT)/M1 SM|SR     {        {         {         {         {
                                     {         {         {         {
 M sqrt(RmT)/M1   SM|SR     {        {         {         {         {
                                     {         {         {         {
 N T sqrt(RmT)/M2 SM|SR     {        {         {         {         {
                                     {         {         {         {
 M sqrt(RmT)/M2   SM|SR     {        {         {         {         {
                                     {         {         {         {
 Pressure stress                     {         {         {         {
                                     {         {         {         {
                                                                 Page {  of {
