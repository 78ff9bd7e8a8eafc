% ASME VIII-1 UHX-13.5.9 fixed tubesheet with a kettle shell, load cases
% 1 to 8: the axial membrane stress of the shell stub at the tubesheet, of
% the cone at its large and small end and of the kettle cylinder, each
% part carrying the same axial force.


 MEMBRANE STRESSES OF THE KETTLE SHELL PER LOAD CASE (UHX-13.5.9)
 Case Shell stub     Cone, large end Cone, small end Kettle cylinder
      {              {               {               {
 1    {              {               {               {
 2    {              {               {               {
 3    {              {               {               {
 4    {              {               {               {
 5    {              {               {               {
 6    {              {               {               {
 7    {              {               {               {
 8    {              {               {               {
 Stub: sigma 1 = (as'^2 Pt + ao^2 ((rho'^2 - 1)(Ps - Pt) + Pe))
                 / ((2 as' + ts') ts'),  rho' = as'/ao
 Axial force besides the pressure: C = pi (2 as' + ts') ts' sigma 1
                                       - pi as'^2 Ps
 Cone end of radius R: (C + pi R^2 Ps) / (2 pi R tk cos alpha)
 Kettle cylinder: (C + pi aq^2 Ps) / (pi (2 aq + tq) tq)
